/*
 * Keeps the checkout line: an ordered row of spots, and a queue of customers who have none. A spot
 * turns from free to reserved when it is given out, and to occupied when its customer arrives.
 * Checkout events lead to UpdateLine, which stops highlights, lets MoveCustomersUp close gaps and
 * then gives at most one spot to the front of the queue. Init builds the spots that all of this
 * works on.
 */
#include "game/floor/stations/checkout_station.h"

#include "engine/data/describe.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/audio/sfx_singleton_player.h"
#include "game/floor/customers/customer.h"
#include "game/flow/scheduling/level_scheduler.h"

// Needs a reservation, since the new occupant is used at once. The exchange clears the
// reservation, so the spot holds the customer in one role at a time.
void CheckoutStation::Spot::CustomerHasArrived() {
    occupant = std::exchange(customerReservation, {});
    occupant->ChangeLuggageParent(luggagePoint);
}

void CheckoutStation::Describe(Type<CheckoutStation>& type) {
    type.Field("heroCheckoutAnimation", &CheckoutStation::heroCheckoutAnimation);
    type.Field("heroCheckoutWithRightHand", &CheckoutStation::heroCheckoutWithRightHand);
    type.Field("useCustomBonusMessagePoint", &CheckoutStation::useCustomBonusMessagePoint);
    type.Field("checkoutComboMessagesPoint", &CheckoutStation::checkoutComboMessagesPoint);
    type.Field("luggagePoints", &CheckoutStation::luggagePoints);
    type.Field("onCustomerCheckoutSFX", &CheckoutStation::onCustomerCheckoutSFX);
    type.Method("OnPointerEnterCustomerPoint", &CheckoutStation::OnPointerEnterCustomerPoint);
    type.Method("OnPointerExitCustomerPoint", &CheckoutStation::OnPointerExitCustomerPoint);
    type.Method("OnPointerClickCustomerPoint", &CheckoutStation::OnPointerClickCustomerPoint);
}
REGISTER_TYPE(CheckoutStation);

void CheckoutStation::OnCreate() {
    if (!instance) {
        instance = this;
    } else if (!LevelScheduler::IsPlayingCinematic()) {
        LogWarning("Multiple Instances of CheckoutStation!");
    }
}

Routine CheckoutStation::Init() {
    if (customerPoints.Count() == 0) {
        LogError("CheckoutStation has no customerPoints defined!");
    }
    for (int i = 0; i < customerPoints.Count(); ++i) {
        const auto spot = std::make_shared<Spot>();
        spot->AnchorPoint = customerPoints.Item(i);
        spot->luggagePoint = i < std::ssize(luggagePoints) ? luggagePoints[i] : nullptr;
        // Links lead towards the counter, and luggage points may run out: with three spots and two
        // luggage points, spot 2 leads to spot 1 and has no luggage point.
        spot->nextSpot = i > 0 ? customerSpots.back() : nullptr;
        customerSpots.push_back(spot);
    }
    {
        const auto events = GameEventSystem::Context(this);
        events->customerCheckout.AddListener({this, &CheckoutStation::OnCustomerCheckout});
        events->customerLeavesCheckout.AddListener({this, &CheckoutStation::UpdateLine});
        events->customerMovesToNextCheckoutPoint.AddListener({this, &CheckoutStation::UpdateLine});
    }
    co_await GameButton::Init();
}

void CheckoutStation::OnDestroy() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

Ref<Customer> CheckoutStation::OccupantOf(int index) const {
    return index >= 0 && index < SpotCount() ? customerSpots[index]->GetOccupant() : nullptr;
}

// Looks at reservations alone, so a customer who has arrived is no longer found here.
std::shared_ptr<CheckoutStation::Spot> CheckoutStation::SpotReservedBy(const Ref<Object>& customer) const {
    const auto found = std::ranges::find_if(
        customerSpots, [&](const auto& spot) { return spot->GetCustomerReservation() == customer; });
    return found != customerSpots.end() ? *found : nullptr;
}

// Walks from the back while spots are free. With four spots and just spot 1 taken it gives spot 2,
// not spot 0, so newcomers do not overtake.
std::shared_ptr<CheckoutStation::Spot> CheckoutStation::GetFirstFreeSpot() const {
    std::shared_ptr<Spot> first;
    for (auto spot = customerSpots.rbegin(); spot != customerSpots.rend() && (*spot)->IsFree(); ++spot) {
        first = *spot;
    }
    return first;
}

void CheckoutStation::AddCustomerToQueue(const Ref<Customer>& customer) {
    if (std::ranges::count(customerQueue, customer) == 0) {
        customerQueue.push_back(customer);
    }
}

// A reserved spot counts too, so this can be true while nobody stands at the counter.
bool CheckoutStation::ACustomerIsWaitingToCheckout() const {
    return !std::ranges::all_of(customerSpots, &Spot::IsFree);
}

void CheckoutStation::CustomerHasArrived(const Ref<Customer>& customer) {
    customer->currentStation = this;
    if (const std::shared_ptr<Spot> spot = SpotReservedBy(customer)) {
        spot->CustomerHasArrived();
    }
}

// A customer has to ask before arriving: arrival clears the reservation, and without one this
// throws.
std::shared_ptr<AnchorPoint> CheckoutStation::GetNearestCharacterPoint(Ref<CharacterBehaviour> character) {
    if (!character.As<Customer>()) {
        return Station::GetNearestCharacterPoint(character);
    }
    const std::shared_ptr<Spot> spot = SpotReservedBy(character);
    if (!spot) {
        throw std::runtime_error("A Customer arrived at the Checkout Station without having a Spot.");
    }
    return spot->AnchorPoint;
}

void CheckoutStation::OnPointerEnterCustomerPoint(int index) {
    if (OccupantOf(index)) {
        OccupantOf(index)->HighlightFade();
    }
}

void CheckoutStation::OnPointerExitCustomerPoint(int index) {
    if (OccupantOf(index)) {
        OccupantOf(index)->StopHighlightFade();
    }
}

void CheckoutStation::OnPointerClickCustomerPoint(int index) {
    if (OccupantOf(index)) {
        OnClicked();
    }
}

void CheckoutStation::OnCustomerCheckout() {
    SFXSingletonPlayer::StaticPlay(onCustomerCheckoutSFX, audioMixerGroup);
    UpdateLine();
}

void CheckoutStation::UpdateLine() {
    for (int i = 0; i + 1 < SpotCount(); ++i) {
        if (const Spot& spot = *customerSpots[i]; spot.IsOccupied()) {
            spot.GetOccupant()->StopHighlightBlink();
        } else if (spot.IsReserved()) {
            spot.GetCustomerReservation()->StopAllHighlights();
        }
    }
    // Gaps close first, which can free a spot nearer to the counter for the newcomer.
    MoveCustomersUp();
    std::erase(customerQueue, nullptr);
    if (const std::shared_ptr<Spot> spot = customerQueue.empty() ? nullptr : GetFirstFreeSpot()) {
        // Out of the queue first: handing the spot over may update the line again.
        const Ref<Customer> customer = customerQueue.front();
        RemoveCustomerFromQueue(customer);
        // Reserved before the customer is told, so that an update started from there does not give
        // the same spot away again.
        spot->ReserveSpot(customer);
        customer->GiveCheckoutSpot(spot);
    }
}

void CheckoutStation::MoveCustomersUp() {
    // Goes from front to back, so one pass can move several: with spot 0 free, A on 1 and B on 2,
    // A is sent to 0, then B to 1 if A's move has freed it. The last spot has nobody behind it and
    // is left out.
    for (int i = 0; i + 1 < SpotCount(); ++i) {
        const std::shared_ptr<Spot> spot = customerSpots[i];
        if (!spot->IsFree()) {
            (spot->IsOccupied() ? spot->GetOccupant() : spot->GetCustomerReservation())->StopAllHighlights();
            continue;
        }
        const auto behind =
            std::find_if_not(customerSpots.begin() + i + 1, customerSpots.end(), std::mem_fn(&Spot::IsFree));
        // Stops at a reserved spot instead of looking past it, so that nobody overtakes a customer
        // still on the way.
        if (behind == customerSpots.end() || !(*behind)->IsOccupied()) {
            return;
        }
        (*behind)->GetOccupant()->MoveToNextSpot(spot);
    }
}
