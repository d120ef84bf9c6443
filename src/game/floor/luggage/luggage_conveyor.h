#pragma once

#include "framework/core/components/singleton.h"
#include "framework/core/math/min_max_range.h"
#include "game/floor/luggage/moving_luggage.h"

/// The belt that carries luggage away: the customers', and during a shift some of its own.
class LuggageConveyor : public Singleton<LuggageConveyor> {
public:
    static void Describe(Type<LuggageConveyor>& type);

    /// Takes it over at that point of the belt.
    void AddMovingLuggage(const Ref<MovingLuggage>& luggage, const Ref<ConveyorPoint>& entryPoint);
    void SetupMovingLuggage(const Ref<MovingLuggage>& luggage, const Ref<ConveyorPoint>& start,
                            const Ref<ConveyorPoint>& end);
    /// The last one if none follows.
    Ref<ConveyorPoint> GetNextConveyorPoint(const Ref<ConveyorPoint>& point) const;
    const std::vector<Ref<MovingLuggage>>& GetMovingLuggages() const { return movingLuggages; }
    void SetSpawnAutomatically(bool value) { spawnAutomatically = value; }
    void SanityCheck() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void SpawnRandomLuggage();
    void OnLuggageArrived(const Ref<MovingLuggage>& luggage, const Ref<ConveyorPoint>& point);

    ConveyorPoint::List conveyorPoints;
    std::vector<Ref<MovingLuggage>> luggageTemplates;
    float luggagesSpeed = 1;  ///< World units a second.
    bool spawnAutomatically = true;
    MinMaxRangeInt spawnDelay;  ///< Milliseconds of game time.
    std::vector<Ref<MovingLuggage>> movingLuggages;
    int spawnTimeDelay = 0;  ///< What is left of it.
    bool shouldUpdate = false;
};
