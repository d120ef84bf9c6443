#pragma once

#include "game/floor/customers/customer_state.h"

class AskForStationParam;
class GameButton;

/// Shows the kind of station that it wants, until the player selects it and then such a station.
class AskForStationState : public CustomerState {
public:
    void begin() override;
    void update(float dt) override;
    void end() override;
    void OnSelected() override;
    void OnDeselected() override;
    void GoToStation(Ref<Station> station);

protected:
    virtual void PrepareCustomer();
    virtual void OnGotoStation();
    const Ref<StationParameters>& WantedKind() const;

private:
    void OnGameButtonClicked(const Ref<GameButton>& button);
    void StationClicked(const Ref<Station>& station);
    void OnStationBalloonClicked(const Ref<Customer>& customer);
    void OnCustomerUnselectRequest(const Ref<Customer>& customer);

    std::shared_ptr<AskForStationParam> myParams;
    Ref<Station> currentStationAsked;
    bool selected = false;
    bool ignoreEvents = false;  ///< A raise that was under way when the state ended still reaches it.
};

/// Goes to the best station of the wanted kind as soon as one is free.
class AutomaticAssignStationState : public AskForStationState {
public:
    void update(float dt) override;
    void OnSelected() override {}
    void OnDeselected() override {}

protected:
    void PrepareCustomer() override;
    void OnGotoStation() override {}

private:
    std::vector<Ref<Station>> potentialStations;  ///< The most upgraded last.
};

/// Stands aside for a while, asking for a seat, when every seat is taken.
class WaitForWaitingRoom : public CustomerState {
public:
    void begin() override;
    void end() override;

private:
    /// Shows the picture of a seat over the guest, who turns to the seats, so that a player sees why it
    /// waits.
    void AskForASeat();
    Routine WaitABit(int waitTime);
    void Finish();
};
