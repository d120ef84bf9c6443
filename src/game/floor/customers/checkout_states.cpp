/*
 * Runs the end of a visit: waiting for room at the checkout, standing in its line, paying and
 * vanishing. The states steer the customer through its param queue and its machine, and a customer
 * whose mood dies while waiting leaves angry. CustomerCheckoutState re-enters itself for each step
 * up the line, by way of a walk.
 */
#include "game/floor/customers/checkout_states.h"

#include "framework/core/events/game_event_system.h"
#include "game/characters/states/customer_params.h"
#include "game/characters/states/move_to_param.h"
#include "game/floor/customers/customer.h"
#include "game/floor/mood/customer_mood.h"
#include "game/flow/parameters/game_parameters.h"
#include "game/flow/scheduling/wait_for_level_time.h"

void AskForCheckoutState::begin() {
    CustomerState::begin();
    _customer->CreateStationBalloon(CheckoutStation::Instance()->parameters);
    StartMoodTimers(CheckoutStation::Instance()->parameters);
    _customer->OrientForNextStation();
    if (_customer->currentStation) {
        _customer->ChangeLuggageParent(_customer->currentStation->luggagePoint);
    }
    GameEventSystem::Events().customerAskCheckout.Invoke(_customer);
}

void AskForCheckoutState::update(float) {
    if (_customer->mood->IsDead()) {
        CheckoutStation::Instance()->RemoveCustomerFromQueue(_customer);
        // With the queue empty, the end of the walk out leads to ExitState and not to a step
        // queued earlier.
        _customer->ClearStateQueue();
        _customer->WalkToExit(true);
    }
}

// The hearts are counted once, at the start. A wait follows each heart, the last one too, so 3
// hearts take three durations; with 0 it ends at once.
Routine PayingState::PayHearts() {
    for (int left = _customer->mood->GetTotalHearts(); left > 0; --left) {
        GameEventSystem::Events().customerHeartCheckedout.Invoke(_customer);
        co_await WaitForDurationInLevel(GameParameters::Instance()->oneHeartCheckoutDuration);
    }
}

void PayingState::AnnounceAndLeave(bool isAngry) {
    EventHolder& events = GameEventSystem::Events();
    (isAngry ? events.customerLeavesCheckout : events.customerCheckout).Invoke(_customer);
    _customer->WalkToExit(isAngry);
}

void CustomerCheckoutState::begin() {
    CustomerState::begin();
    myParams = ParamAs<CustomerCheckoutParam>();
    isPaying = false;
    if (!_customer) {
        LogError("Entering the Customer State 'CustomerCheckoutState' not as a Customer.");
        _context->OnActionFinished();
        return;
    }
    // Moving up comes before the timers and the listener, which are set up only where the customer
    // stays.
    if (const auto better = GetBetterSpot(myParams->spot); better != myParams->spot) {
        MoveToNextSpot(better);
        return;
    }
    StartMoodTimers(CheckoutStation::Instance()->parameters);
    if (!myParams->spot->nextSpot) {
        GameEventSystem::Events().workFinished.AddListener(
            {this, &CustomerCheckoutState::OnHeroFinishedWorking}, this);
    }
}

// Stops before the first taken spot. In a line A, B, C with B free and C taken, A leads to B; with
// B taken it stays at A, even if C is free.
std::shared_ptr<CheckoutStation::Spot> CustomerCheckoutState::GetBetterSpot(
    std::shared_ptr<CheckoutStation::Spot> spot) {
    while (spot->nextSpot && spot->nextSpot->IsFree()) {
        spot = spot->nextSpot;
    }
    return spot;
}

void CustomerCheckoutState::MoveToNextSpot(std::shared_ptr<CheckoutStation::Spot> spot) {
    myParams->spot->FreeSpot();
    spot->ReserveSpot(_customer);
    // Waits in the queue until the walk ends; then begin() runs again with the new spot.
    _customer->EnqueueStateParam(std::make_shared<CustomerCheckoutParam>(spot));
    _machine->changeState(std::make_shared<MoveToParam>(CheckoutStation::Instance()));
    GameEventSystem::Events().customerMovesToNextCheckoutPoint.Invoke(_customer);
}

void CustomerCheckoutState::update(float) {
    if (_customer->mood->IsDead()) {
        Leave(true);
    }
}

void CustomerCheckoutState::OnHeroFinishedWorking(const Ref<GameButton>& button) {
    // The exchange lets only the first finished work at the checkout start the payment; other
    // buttons leave the flag as it is.
    if (button.As<CheckoutStation>() && !std::exchange(isPaying, true)) {
        _customer->mood->FreezeMood();
        StartRoutine(CheckoutRoutine());
    }
}

Routine CustomerCheckoutState::CheckoutRoutine() {
    co_await PayHearts();
    Leave(false);
}

void CustomerCheckoutState::Leave(bool isAngry) {
    _customer->ClearStateQueue();
    GameEventSystem::UnregisterFromAllEvents(this);
    myParams->spot->FreeSpot();
    AnnounceAndLeave(isAngry);
}

void ExitState::update(float) {
    // Announced while the figure is still active, before it is switched off and destroyed.
    GameEventSystem::Events().customerExit.Invoke(_customer);
    const Ref<SceneObject> figure = _context->Owner();
    figure->SetActive(false);
    Destroy(figure);
}
