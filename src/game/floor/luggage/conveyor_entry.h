#pragma once

#include "game/floor/luggage/moving_luggage.h"

namespace engine {
class Animator;
}
class Customer;
class Luggage;
class Station;

/// Takes luggage from a station's customers, one piece at a time, and feeds it to the belt when there is a
/// gap.
class ConveyorEntry : public QXFComponent {
public:
    enum class LuggageState { None, Spawned, Ready, Moving };

    static void Describe(Type<ConveyorEntry>& type);

    /// Ignored while it is busy with another piece.
    void SpawnLuggage(const Ref<Luggage>& luggage);
    LuggageState CurrentLuggageState() const { return currentLuggageState; }
    void SanityCheck() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void OnCustomerFinishedWork(const Ref<Customer>& customer);
    void OnCustomerDropLuggage(const Ref<Customer>& customer);
    bool IsAbleToMove() const;
    void MoveCurrentLuggage();
    Ref<ConveyorPoint> GetNextPathPoint(const Ref<ConveyorPoint>& point) const;
    void OnLuggageArrived(const Ref<MovingLuggage>& luggage, const Ref<ConveyorPoint>& point);
    void RunBackground(bool runs) const;

    Ref<Station> parentStation;
    ConveyorPoint::List path;
    Ref<ConveyorPoint> conveyorPoint;  ///< The belt's point that follows the path.
    Ref<Animator> conveyorBackground;
    int delay = 1000;        ///< Milliseconds of game time before a new piece may move.
    float luggageSpeed = 1;  ///< World units a second.
    // World units that must be free between the waiting piece and those on the belt.
    float minimalDistanceLeft = 0;
    float minimalDistanceRight = 0;
    Ref<MovingLuggage> currentLuggage;
    int currentDelay = 0;
    LuggageState currentLuggageState = LuggageState::None;
    bool conveyorBeltBroken = false;
};
