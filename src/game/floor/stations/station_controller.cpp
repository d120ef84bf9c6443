/*
 * Turns game events about customers into triggers and a bool on a station's animator. OnEnable
 * subscribes to the events for which a trigger name is set, and the handlers for work and points
 * first pass through NotForMe, which drops customers of other stations and prepares the animator
 * for its own. NotForMe also remembers the customer, and OnStartedMoving relies on that to
 * recognise who leaves.
 */
#include "game/floor/stations/station_controller.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "framework/core/events/game_event_system.h"
#include "game/characters/character.h"
#include "game/floor/customers/customer.h"
#include "game/floor/services/service.h"

void StationController::FollowPointTrigger::Describe(Type<FollowPointTrigger>& type) {
    type.Field("triggerName", &FollowPointTrigger::triggerName);
    type.Field("direction", &FollowPointTrigger::direction);
    type.Field("pointIndex", &FollowPointTrigger::pointIndex);
    type.Field("onPointReached", &FollowPointTrigger::onPointReached);
}
REGISTER_TYPE(StationController::FollowPointTrigger);
REGISTER_ENUM(StationController::FollowDirection, forward, reverse, both);

void StationController::Describe(Type<StationController>& type) {
    type.Field("services", &StationController::services);
    type.Field("inOrderList", &StationController::inOrderList);
    type.Field("station", &StationController::station);
    type.Field("animator", &StationController::animator);
    type.Field("triggerWhenCustomerStartsWorking", &StationController::triggerWhenCustomerStartsWorking);
    type.Field("triggerWhenCustomerStopsWorking", &StationController::triggerWhenCustomerStopsWorking);
    type.Field("triggerWhenCustomerLeaves", &StationController::triggerWhenCustomerLeaves);
    type.Field("booleanCustomerHasService", &StationController::booleanCustomerHasService);
    type.Field("triggerWhenCustomerReachesPoints", &StationController::triggerWhenCustomerReachesPoints);
}
REGISTER_TYPE(StationController);

void StationController::OnEnable() {
    // The station must be settled first, because an animator that was not set is looked up on it.
    station = station ? station : FindInChildren<Station>();
    animator = animator ? animator : station->Find<Animator>();
    const auto events = GameEventSystem::Context(this);
    if (!triggerWhenCustomerStartsWorking.empty()) {
        events->customerStartedWork.AddListener({this, &StationController::OnWorkStarted});
    }
    if (!triggerWhenCustomerStopsWorking.empty()) {
        events->customerFinishedWork.AddListener({this, &StationController::OnWorkFinished});
    }
    if (!triggerWhenCustomerLeaves.empty()) {
        events->customerStartedMoving.AddListener({this, &StationController::OnStartedMoving});
    }
    // One named trigger is enough to subscribe. If no entry has a name, the entries' callbacks are
    // not called either.
    if (std::ranges::any_of(triggerWhenCustomerReachesPoints,
                            [](const auto& entry) { return !entry.triggerName.empty(); })) {
        events->characterReachesPoint.AddListener({this, &StationController::OnPointReached});
    }
}

void StationController::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

// Despite its name this is more than a test: when it returns false it has changed `myCustomer` and
// the animator. Handlers must therefore call it before they set a trigger, as it resets both work
// triggers.
bool StationController::NotForMe(const Ref<Customer>& customer) {
    if (!customer || customer->currentStation != station) {
        return true;
    }
    myCustomer = customer;
    // A trigger stays set until a transition uses it. Clearing both keeps an unused start from
    // firing after the stop, or the other way round.
    animator->ResetTrigger(triggerWhenCustomerStartsWorking);
    animator->ResetTrigger(triggerWhenCustomerStopsWorking);
    auto isListed = [&](const Customer::Order& order) {
        return order && std::ranges::any_of(
                            services, [&](const auto& it) { return Service::AreEqual(it, order->service); });
    };
    // If the customer's orders are A and then B and `services` holds only B, the bool is true
    // during A with `inOrderList` and false without it. An empty order does not count.
    animator->SetBool(booleanCustomerHasService,
                      inOrderList ? std::ranges::any_of(customer->Parameters()->orderList, isListed)
                                  : isListed(customer->currentOrder()));
    return false;
}

void StationController::OnWorkStarted(const CustomerAndAnimation& work) {
    if (!NotForMe(work.customer)) {
        animator->SetTrigger(triggerWhenCustomerStartsWorking);
    }
}

void StationController::OnWorkFinished(const Ref<Customer>& customer) {
    if (!NotForMe(customer)) {
        animator->SetTrigger(triggerWhenCustomerStopsWorking);
    }
}

void StationController::OnStartedMoving(const Ref<Customer>& customer) {
    // Compares with the remembered customer, not with `currentStation`, so the leave trigger needs
    // an earlier work or point event that matched. Forgetting the customer afterwards lets it fire
    // only once until the next match.
    if (customer && customer == myCustomer) {
        animator->SetTrigger(triggerWhenCustomerLeaves);
        myCustomer = nullptr;
    }
}

void StationController::OnPointReached(const FollowPointsEventParams& reached) {
    if (NotForMe(reached.character->Find<Customer>())) {
        return;
    }
    // All are reset before any is set. In a single loop, a later entry with the same trigger name
    // would undo the one just set.
    for (const FollowPointTrigger& entry : triggerWhenCustomerReachesPoints) {
        animator->ResetTrigger(entry.triggerName);
    }
    for (const FollowPointTrigger& entry : triggerWhenCustomerReachesPoints) {
        // Without `both`, the entry's direction must equal the customer's: a reverse entry for
        // point 2 fires at point 2 only on the way back. An index of -1 fires at every point and
        // ignores the direction.
        const bool wayFits = entry.direction == FollowDirection::both ||
                             (entry.direction == FollowDirection::reverse) == reached.reverse;
        if ((entry.pointIndex == reached.pointIndex && wayFits) || entry.pointIndex == -1) {
            animator->SetTrigger(entry.triggerName);
            LogInfo(animator->Name() + " Set trigger " + entry.triggerName);
        }
        entry.onPointReached.Invoke();
    }
}
