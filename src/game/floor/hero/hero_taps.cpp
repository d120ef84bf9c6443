/*
 * Turns taps and checkout requests into orders at the end of the hero's queue. A handler queues
 * the walk before the work, so that the hero is at the place when the work begins. A tap on a
 * station is first checked against a pending customer selection: if there is one, the tap is
 * judged as a choice of seat and queues nothing for the hero.
 */
#include "framework/core/events/game_event_system.h"
#include "game/characters/states/character_state.h"
#include "game/characters/states/move_to_param.h"
#include "game/characters/states/work_state_param.h"
#include "game/floor/customers/customer.h"
#include "game/floor/hero/hero.h"
#include "game/floor/stations/checkout_station.h"
#include "game/flow/objectives/base_objective.h"
#include "game/flow/parameters/game_parameters.h"

namespace {

// Returns a copy, so the caller can send deselection requests while it walks through the list,
// whatever they do to the hands or to Customer::customers.
std::vector<Ref<Customer>> SelectedCustomers() {
    std::vector<Ref<Customer>> selected;
    std::ranges::copy_if(Customer::customers, std::back_inserter(selected),
                         [](const Ref<Customer>& customer) { return customer->handUp; });
    return selected;
}

// An empty station passes too, since its customer may still be on the way; QueueStationWork sorts
// out the ones that nobody has reserved.
bool IsOpenToHero(Station& station) {
    return station.heroPoints.Count() > 0 && station.AccessibleByHero() &&
           (!station.IsOccupied() || station.GetOccupant()->RequiresHero());
}

}  // namespace

void Hero::ListenToTaps(EventHolder& events) {
    // The lambda is generic because the events below may carry different button types, which it
    // brings down to GameButton.
    const auto onItem = [this](const auto& button) { OnItemClickReceived(button.template As<GameButton>()); };
    events.ingredientClicked.AddListener({this, onItem});
    events.productClicked.AddListener({this, onItem});
    events.restockClicked.AddListener({this, onItem});
    events.cookerClicked.AddListener({this, onItem});
    events.selfCookingItemButtonPressed.AddListener({this, onItem});
    events.stationClicked.AddListener({this, &Hero::OnStationClickReceived});
    events.serviceBalloonClicked.AddListener({this, &Hero::OnServiceBalloonClicked});
    events.objectiveClicked.AddListener({this, &Hero::OnObjectiveClicked});
    events.heroGotoStationaryCheckout.AddListener({this, &Hero::OnStationaryCheckout});
}

void Hero::OnStationClickReceived(const Ref<Station>& station) {
    // The flag outlives a selection that ended in a swap or in the customer's leaving.
    if (std::exchange(aCustomerIsSelected, false)) {
        if (const std::vector<Ref<Customer>> selected = SelectedCustomers(); !selected.empty()) {
            RefuseUnfitStation(station, selected);
            return;
        }
    }
    // The desk is handled before the test for open stations, so a tap on it queues a checkout even
    // when the line is empty. HeroCheckoutState then ends by itself in its first update.
    if (station.As<CheckoutStation>()) {
        EnqueueCharacterDestination(station);
        station->Highlight();
        EnqueueStateParam(std::make_shared<HeroCheckoutParam>());
    } else if (IsOpenToHero(*station)) {
        QueueStationWork(station);
    }
}

void Hero::QueueStationWork(const Ref<Station>& station) {
    const Ref<Customer> customer =
        station->IsOccupied() ? station->GetOccupant() : station->GetCustomerReservation();
    // Nobody sits there nor is on the way: a walk would do nothing.
    if (!customer) {
        return;
    }
    EnqueueCharacterDestination(station);
    station->Highlight();
    // The walk stays queued even when no work follows it, either because the station offers no
    // order or because the same one is already the last station order.
    if (const Param order = station->CreateStateParam(customer); order && !RepeatsLastStationOrder(*order)) {
        EnqueueStateParam(order);
    }
}

bool Hero::RepeatsLastStationOrder(const BaseParam& order) const {
    // Searches from the tail and stops at the first station order it meets, skipping other kinds.
    // With orders A and then B in the queue, another B is a repeat, but another A is not and gets
    // queued again.
    for (int i = StateQueueCount() - 1; i >= 0; --i) {
        if (const auto last = std::dynamic_pointer_cast<StationWorkStateParam>(ElementAt(i))) {
            return last->Equals(&order);
        }
    }
    return false;
}

void Hero::RefuseUnfitStation(const Ref<Station>& station,
                              const std::vector<Ref<Customer>>& activeCustomers) {
    // One selected customer who asks for this kind of station is enough. If the station is also
    // free, the method leaves without a mistake and without touching the selection.
    const bool fits = std::ranges::any_of(activeCustomers, [&](const Ref<Customer>& customer) {
        return customer->IsAskingForStation() &&
               StationParameters::AreEqual(customer->IsAskingForWhichStation(), station->parameters);
    });
    if (fits && !station->IsOccupied()) {
        return;
    }
    // Only the mistake depends on whether the running order may be interrupted; the blink and the
    // deselection follow either way.
    if (IsInterruptible()) {
        GameEventSystem::Events().heroMistake.Invoke(station);
    }
    station->ErrorBlink();
    for (const Ref<Customer>& customer : activeCustomers) {
        GameEventSystem::Events().customerUnSelectRequest.Invoke(customer);
    }
}

void Hero::OnServiceBalloonClicked(const Ref<Customer>& customer) {
    if (const Ref<Station> station = customer->currentStation) {
        // Goes through the station's own handler, so a pending selection is judged here just as if
        // the station had been tapped.
        OnStationClickReceived(station);
    }
}

void Hero::OnItemClickReceived(const Ref<GameButton>& button) {
    // Cleared before the checks below, so a tap on an item ends a pending seat choice even if it
    // queues nothing.
    aCustomerIsSelected = false;
    if (isRequestingMission) {
        return;
    }
    if (button->heroPoints.Count() == 0) {
        LogError("You are trying to move to " + button->Name() + " but it has no hero forwardAnchor");
        return;
    }
    EnqueueCharacterDestination(button);
    button->Highlight();
    EnqueueStateParams(button->CreateStateParams());
}

void Hero::OnObjectiveClicked(const Ref<BaseObjective>& objective) {
    EnqueueCharacterDestination(objective);
    EnqueueStateParams(objective->CreateStateParams());
}

void Hero::OnStationaryCheckout(const Ref<Customer>& customer) {
    const Ref<Station> station = customer->currentStation;
    station->Highlight();
    // There may be no walk to speed up: an ImmobileHero returns none. The checkout is queued all
    // the same.
    if (const std::shared_ptr<MoveToParam> walk = EnqueueCharacterDestination(station)) {
        walk->speedFactor = GameParameters::Instance()->stationaryCheckoutHeroSpeedFactor;
    }
    EnqueueStateParam(std::make_shared<HeroStationaryCheckoutStateParam>(station));
}
