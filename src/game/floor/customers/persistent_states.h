#pragma once

#include "game/floor/customers/checkout_states.h"

/// A resident sits and waits to be given orders.
class PersistentAvailableState : public CustomerState {
public:
    void begin() override;
};

/// A resident takes its own seat again, and goes on with its orders.
class PersistentBackToStationState : public CustomerState {
public:
    void begin() override;
};

/// A resident pays at its own seat.
class PersistentCustomerCheckoutState : public PayingState {
public:
    void begin() override;

private:
    Routine CheckoutRoutine();
};
