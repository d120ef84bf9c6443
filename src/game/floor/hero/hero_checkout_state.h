#pragma once

#include "game/characters/states/character_state.h"

class CheckoutStation;
class Hero;

/// Checks out one customer after another, until the line is empty or the player queues something else.
class HeroCheckoutState : public CharacterState {
public:
    void begin() override;
    void update(float dt) override;
    void end() override;
    void OnSelected() override {}
    void OnDeselected() override {}

private:
    void CheckoutCustomer();
    Routine CheckoutRoutine();
    void OnCustomerCheckout();
    void PlayComboVoice() const;

    Ref<Hero> _hero;
    Ref<CheckoutStation> checkoutStation;
    bool checkingOutSomeone = false;  ///< Until the customer has paid and left.
    int checkoutCombo = 0;
};
