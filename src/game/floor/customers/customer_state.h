#pragma once

#include "game/characters/states/character_state.h"

class Customer;
class StationParameters;

/// What a customer's states have in common. Their subscriptions end with them.
class CustomerState : public CharacterState {
public:
    void begin() override;
    void end() override;
    void OnSelected() override {}
    void OnDeselected() override {}

protected:
    /// Starts the mood's timers with the durations of a kind of station.
    void StartMoodTimers(const Ref<StationParameters>& place) const;
    /// Whether `timeInState` passes `limit` (milliseconds) in a tick of `dt` seconds.
    bool Passes(int limit, float dt) const;

    Ref<Customer> _customer;
};
