/*
 * Follows customers through game events and keeps their luggage in containers meanwhile. A hero's
 * interaction or the start of work at a drop station makes a container, and the end of work there
 * puts it away. When the customer sets off with an order that matches a pickup setting, the
 * container is brought to the pickup place. Pickup at the start or end of work, or the customer's
 * exit, returns the luggage and destroys the container. droppedObjects links customer and
 * container between these events, while routines and tweens hold the container themselves because
 * they run across frames.
 */
#include "game/floor/luggage/deposit_station.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/tween/transform_tweens.h"
#include "framework/core/events/game_event_system.h"
#include "game/floor/customers/customer.h"
#include "game/floor/luggage/deposit.h"
#include "game/flow/scheduling/wait_for_level_time.h"

namespace {

// The index is that of a setting, not of a point: with two points, setting 2 shares the first
// point with setting 0. Throws if there is no point to take.
Vector3 PlaceOf(const AnchorReference& points, int index) {
    const std::shared_ptr<AnchorPoint> point = points.Modulo(index);
    if (!point) {
        throw std::out_of_range("A deposit station lacks a point for its containers");
    }
    return point->WorldPosition();
}

}  // namespace

void DepositStation::StationSettings::Describe(Type<StationSettings>& type) {
    type.Field("station", &StationSettings::station);
    type.Field("depositSettings", &StationSettings::depositSettings);
}
REGISTER_TYPE(DepositStation::StationSettings);

void DepositStation::Describe(Type<DepositStation>& type) {
    type.Field("depositPosition", &DepositStation::depositPosition);
    type.Field("unspawnPosition", &DepositStation::unspawnPosition);
    type.Field("gotoUnspawnTime", &DepositStation::gotoUnspawnTime);
    type.Field("hideAfterWork", &DepositStation::hideAfterWork);
    type.Field("dropSettings", &DepositStation::dropSettings);
    type.Field("respawnPosition", &DepositStation::respawnPosition);
    type.Field("moveDespositAnimator", &DepositStation::moveDespositAnimator);
    type.Field("startMovingTrigger", &DepositStation::startMovingTrigger);
    type.Field("stopMovingTrigger", &DepositStation::stopMovingTrigger);
    type.Field("pickupPosition", &DepositStation::pickupPosition);
    type.Field("pickupAtStartOfWork", &DepositStation::pickupAtStartOfWork);
    type.Field("pickupSettings", &DepositStation::pickupSettings);
    type.Field("heroDropBasketDelay", &DepositStation::heroDropBasketDelay);
}
REGISTER_TYPE(DepositStation);

void DepositStation::OnCreate() {
    const auto events = GameEventSystem::Context(this);
    events->customerStartedWork.AddListener({this, &DepositStation::OnCustomerStartedWork});
    events->heroStartedCustomerInteraction.AddListener({this, &DepositStation::OnHeroStartedInteraction});
    events->customerFinishedWork.AddListener({this, &DepositStation::OnCustomerFinishedWork});
    events->customerStartedMoving.AddListener({this, &DepositStation::OnCustomerStartedMoving});
    events->customerExit.AddListener({this, &DepositStation::RemoveBasket});
}

void DepositStation::OnDestroy() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

// The pointer leads into droppedObjects, so it is good only until an entry is added or erased. A
// null customer has no container, whatever the list holds.
DepositStation::Dropped* DepositStation::DroppedBy(const Ref<Customer>& customer) {
    const auto found = std::ranges::find(droppedObjects, customer, &Dropped::customer);
    return customer && found != droppedObjects.end() ? &*found : nullptr;
}

int DepositStation::PickupIndexFor(const Customer& customer) const {
    const auto found =
        std::ranges::find_if(pickupSettings, [&](const auto& it) { return it->IsFor(customer); });
    return found != pickupSettings.end() ? static_cast<int>(found - pickupSettings.begin()) : -1;
}

// Dropping goes first. Where a drop setting applies, nothing is picked up at the start of work,
// even if the container was already made during the hero's interaction.
void DepositStation::OnCustomerStartedWork(const CustomerAndAnimation& work) {
    if (!TryToDrop(work.customer, 0) && pickupAtStartOfWork) {
        TryPickup(work.customer);
    }
}

bool DepositStation::TryToDrop(const Ref<Customer>& customer, int delay) {
    const auto found = std::ranges::find_if(dropSettings, [&](const StationSettings& it) {
        return it.station == customer->currentStation && it.depositSettings->IsAffected(customer);
    });
    if (found == dropSettings.end()) {
        return false;
    }
    // Both the hero's interaction and the start of work lead here for the same customer. Whichever
    // comes second finds the container and must not make another.
    if (!DroppedBy(customer)) {
        Drop(customer, static_cast<int>(found - dropSettings.begin()), delay);
    }
    return true;
}

// The luggage changes hands at once, even with a delay, which only hides the filled container for
// a while. The index is kept on the container so that PutAway can later choose the matching point.
void DepositStation::Drop(const Ref<Customer>& customer, int index, int delay) {
    const Ref<Deposit> container =
        dropSettings[index].depositSettings->SpawnContainer(customer, PlaceOf(depositPosition, index));
    container->index = index;
    droppedObjects.push_back({customer, container, {}});
    if (delay > 0) {
        StartRoutine(ShowLater(container, delay));
    }
}

Routine DepositStation::ShowLater(Ref<Deposit> container, int delay) {
    container->Show(false);
    co_await WaitForDurationInLevel(delay);
    // The customer may have left during the wait, and RemoveBasket then destroyed the container.
    if (container) {
        container->Show(true);
    }
}

void DepositStation::OnCustomerFinishedWork(const Ref<Customer>& customer) {
    Dropped* dropped = DroppedBy(customer);
    // Any station in the drop settings counts here, not just the one where this container was
    // made. PutAway has to run before TryPickup, which may erase the entry that dropped points to.
    if (dropped &&
        std::ranges::count(dropSettings, customer->currentStation, &StationSettings::station) > 0) {
        PutAway(*dropped);
    }
    if (!pickupAtStartOfWork) {
        TryPickup(customer);
    }
}

// Without a point to go to, or without time for the way, the container is shown or hidden where it
// stands. Otherwise it slides there first, in 0.5 seconds for a gotoUnspawnTime of 500, and
// hideAfterWork takes effect on arrival.
void DepositStation::PutAway(Dropped& dropped) {
    const Ref<Deposit> container = dropped.container;
    const bool staysVisible = !hideAfterWork;
    if (unspawnPosition.Count() == 0 || gotoUnspawnTime <= 0) {
        container->Show(staysVisible);
        return;
    }
    const float seconds = static_cast<float>(gotoUnspawnTime) / 1000;
    dropped.leaving.Kill();
    // The callback captures the container rather than the entry, which may have been erased or
    // moved within the vector by the time the tween completes.
    dropped.leaving =
        TweenPosition(container->GetTransform(), PlaceOf(unspawnPosition, container->index), seconds)
            .OnComplete([container, staysVisible] { container->Show(staysVisible); });
}

void DepositStation::OnCustomerStartedMoving(const Ref<Customer>& customer) {
    const Dropped* dropped = DroppedBy(customer);
    if (const int index = dropped ? PickupIndexFor(*customer) : -1; index >= 0) {
        // Of a customer who sets off at once, the container would still hide on its way to the pickup place.
        dropped->leaving.Kill();
        StartRoutine(BringOver(dropped->container, index));
    }
}

// Takes the container by value, since the routine outlives the call and the entry it was read
// from. The index is that of the pickup setting, so the points differ from those chosen by the
// container's own drop index.
Routine DepositStation::BringOver(Ref<Deposit> container, int index) {
    const Ref<PickupSettings> settings = pickupSettings[index];
    const Vector3 start = PlaceOf(respawnPosition, index);
    const Vector3 end = PlaceOf(pickupPosition, index);
    container->Show(true);
    Trigger(startMovingTrigger);
    // The first pass places the container at the start before any wait. With a moveDuration of
    // 1000 and frames of 16 milliseconds, the last pass is at 992 and the next time, 1008, ends
    // the loop, so the end position is set separately below.
    for (float time = 0; time < static_cast<float>(settings->moveDuration); time += Time::Delta() * 1000) {
        container->GetTransform()->SetPosition(Lerp(start, end, settings->ProgressAt(time)));
        co_await NextFrame();
        if (!container) {
            co_return;
        }
    }
    Trigger(stopMovingTrigger);
    container->GetTransform()->SetPosition(end);
}

void DepositStation::Trigger(const std::string& name) const {
    if (moveDespositAnimator) {
        moveDespositAnimator->SetTrigger(name);
    }
}

void DepositStation::TryPickup(const Ref<Customer>& customer) {
    if (PickupIndexFor(*customer) >= 0) {
        RemoveBasket(customer);
    }
}

// Does nothing for a customer without a container, so the exit event may follow a pickup. The
// luggage is read from the container and must be returned before that is destroyed; the entry goes
// last because dropped points to it.
void DepositStation::RemoveBasket(const Ref<Customer>& customer) {
    if (const Dropped* dropped = DroppedBy(customer)) {
        dropped->container->ToCustomer(customer);
        dropped->container->Destroy();
        std::erase_if(droppedObjects, [&](const Dropped& it) { return it.customer == customer; });
    }
}
