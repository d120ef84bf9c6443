#pragma once

#include "game/characters/states/character_state.h"

class HeroStationaryCheckoutStateParam;

/// Takes a customer's payment at its seat.
class HeroStationaryCheckoutState : public CharacterState {
public:
    static void Describe(Type<HeroStationaryCheckoutState>& type);
    /// Goes on to the next way of checking out.
    static void ToggleImmediateCheckout();
    static std::string ShowImmediateCheckout();

    void begin() override;
    void OnSelected() override {}
    void OnDeselected() override {}

private:
    Routine Checkout();

    std::shared_ptr<HeroStationaryCheckoutStateParam> myParam;
};
