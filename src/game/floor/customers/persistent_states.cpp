/*
 * Poses a resident at its own seat while it is free or paying, and takes it back there to go on
 * with its orders; only paying runs a routine here, which ends in the resident's
 * OnAllHeartsCheckedOut.
 */
#include "game/floor/customers/persistent_states.h"

#include "game/floor/customers/persistent_customer.h"

namespace {

constexpr float kSecondsBeforePaying = 0.5f;

}  // namespace

void PersistentAvailableState::begin() {
    CustomerState::begin();
    _customer.As<PersistentCustomer>()->TakeStationPose();
}

void PersistentBackToStationState::begin() {
    CustomerState::begin();
    _customer.As<PersistentCustomer>()->SitAtOwnStation();
    _customer->ValidateCurrentOrder();
}

void PersistentCustomerCheckoutState::begin() {
    CustomerState::begin();
    _customer.As<PersistentCustomer>()->TakeStationPose();
    StartRoutine(CheckoutRoutine());
}

Routine PersistentCustomerCheckoutState::CheckoutRoutine() {
    co_await Seconds(kSecondsBeforePaying);
    co_await PayHearts();
    // Told only after PayHearts has ended.
    _customer.As<PersistentCustomer>()->OnAllHeartsCheckedOut();
}
