// What `serve` does in any shift: seating guests, fetching, serving, restocking and checking out.

#include "game/characters/balloons/balloon.h"
#include "game/characters/character.h"
#include "game/floor/buttons/product_button.h"
#include "game/floor/buttons/restock_button.h"
#include "game/floor/customers/customer.h"
#include "game/floor/hero/hero.h"
#include "game/floor/mood/customer_mood.h"
#include "game/floor/services/service.h"
#include "game/floor/services/service_result.h"
#include "game/floor/tray/inventory.h"
#include "serve.h"

namespace {

// The balloon check matters beyond the choice of guest: a swap in SeatAGuest taps the balloons of
// guests picked by this test.
bool AsksToBeSent(const Ref<Customer>& guest) {
    return guest->IsAskingForStation() && guest->GetCharacter()->HasBalloon();
}

bool WaitsForHero(const Ref<Customer>& guest) {
    return guest->RequiresHero() && guest->GetCharacter()->HasBalloon();
}

/// A copy, since tapping runs frames.
std::vector<Ref<Customer>> Guests(bool (*test)(const Ref<Customer>&)) {
    std::vector<Ref<Customer>> guests;
    std::ranges::copy_if(Customer::customers, std::back_inserter(guests), test);
    return guests;
}

// Null when the current order's service is not a ProductRequest. The order itself is dereferenced
// unchecked, so the guest must have one.
Ref<Product> WantedBy(const Customer& guest) {
    const Ref<ProductRequest> request = guest.currentOrder()->service.As<ProductRequest>();
    return request ? request->product : nullptr;
}

Ref<ProductButton> SourceOf(const Ref<Product>& product) {
    for (const Ref<ProductButton>& button : FindAllOfType<ProductButton>()) {
        if (button->loot->product == product && button->IsAvailableForGameplay()) {
            return button;
        }
    }
    return {};
}

// Tests one direction only; SeatAGuest calls it both ways round to find two guests who can trade
// places.
bool WantsPlaceOf(const Ref<Customer>& guest, const Ref<Customer>& other) {
    return StationParameters::AreEqual(guest->IsAskingForWhichStation(), other->currentStation->parameters);
}

// Handles one move per call, either a guest to a free station or a swap of two, and returns false
// when neither is possible.
bool SeatAGuest(Session& session) {
    const std::vector<Ref<Customer>> guests = Guests(AsksToBeSent);
    for (const Ref<Customer>& guest : guests) {
        const Ref<Station> station =
            Station::GetBestAvailableStationWithParameters(guest->IsAskingForWhichStation());
        // The best station found may still be taken, in which case a swap is tried instead.
        if (station->IsFree()) {
            return TapHitbox(session, guest->currentStation) && TapHitbox(session, station);
        }
        for (const Ref<Customer>& other : guests) {
            // For example, a guest at a station of kind A asking for B pairs with one at B asking
            // for A, and both balloons are tapped.
            if (WantsPlaceOf(guest, other) && WantsPlaceOf(other, guest)) {
                return TapHitbox(session, guest->GetCharacter()->GetBalloon()) &&
                       TapHitbox(session, other->GetCharacter()->GetBalloon());
            }
        }
    }
    return false;
}

bool CheckOutNow(Session& session) {
    const Ref<CheckoutStation> desk = CheckoutStation::Instance();
    return HeroIsFree() && desk && desk->FirstCustomerIsReadyToCheckout() && TapHitbox(session, desk);
}

/// One who holds guests back for the combo takes them once enough queue, or when nobody else is in.
bool CheckOut(Session& session) {
    const Ref<CheckoutStation> desk = CheckoutStation::Instance();
    const auto queued =
        desk ? std::ranges::count_if(desk->Spots(), [](const auto& spot) { return spot->IsOccupied(); }) : 0;
    // With a batch of 3 and five guests in, two in the queue wait for a third; if those two are
    // the only guests, they are taken at once. Without a desk the count is 0 and CheckOutNow
    // returns false.
    return (queued >= CheckoutBatch() || queued == std::ssize(Customer::customers)) && CheckOutNow(session);
}

// Skips the wait for a full batch when the first in the queue is losing mood or no spot in the
// queue is free.
bool CheckOutInAHurry(Session& session) {
    const Ref<CheckoutStation> desk = CheckoutStation::Instance();
    const Ref<Customer> first = desk ? desk->GetFirstCustomerInQueue() : nullptr;
    return first &&
           (first->mood->GetState() == CustomerMood::State::MoodDropping || !desk->GetFirstFreeSpot()) &&
           CheckOutNow(session);
}

bool ServeAGuest(Session& session) {
    for (const Ref<Customer>& guest : HeroIsFree() ? Guests(WaitsForHero) : std::vector<Ref<Customer>>()) {
        const Ref<Product> product = WantedBy(*guest);
        // No product means that the hero alone is needed, so the guest can be served with nothing
        // in the inventory.
        if (!product || Hero::Instance()->GetInventory()->ContainsProduct(product)) {
            return TapHitbox(session, guest->currentStation);
        }
    }
    return false;
}

/// All that is wanted, in one round.
bool Fetch(Session& session) {
    bool tapped = false;
    for (const Ref<Customer>& guest : HeroIsFree() ? Guests(WaitsForHero) : std::vector<Ref<Customer>>()) {
        const Ref<ProductButton> source = guest ? SourceOf(WantedBy(*guest)) : nullptr;
        // The loop goes on after a successful tap, so one call can tap sources for several guests.
        // HeroIsFree is asked only once, before the first tap.
        tapped |= source && source->WillBeAvailable() && TapHitbox(session, source);
    }
    return tapped;
}

bool RestockEmptyShelves(Session& session) {
    for (const Ref<RestockButton>& button :
         HeroIsFree() ? FindAllOfType<RestockButton>() : std::vector<Ref<RestockButton>>()) {
        // The cast is unchecked: the result of every RestockButton has to be a Restock.
        for (const Ref<ItemButton>& shelf :
             std::static_pointer_cast<Restock>(button->result())->itemButtons) {
            // Stock on its way counts, so a shelf with 0 items and 2 pending is left alone, while
            // 0 and 0 gets the button tapped.
            if (shelf->CurrentQuantity() + shelf->PendingRestocks() == 0) {
                return TapHitbox(session, button);
            }
        }
    }
    return false;
}

// The chores are registered during static initialization, and each AddChore runs only if the one
// before it returned true.
const bool added = AddChore(10, SeatAGuest) && AddChore(20, ServeAGuest) && AddChore(30, CheckOutInAHurry) &&
                   AddChore(40, Fetch) && AddChore(50, RestockEmptyShelves) && AddChore(60, CheckOut);

}  // namespace

// Gives one entry per waiting guest, so a product wanted by two guests is listed twice. The list
// is empty while the hero is busy.
std::vector<Ref<Product>> ProductsToFetch() {
    std::vector<Ref<Product>> products;
    for (const Ref<Customer>& guest : HeroIsFree() ? Guests(WaitsForHero) : std::vector<Ref<Customer>>()) {
        const Ref<Product> product = WantedBy(*guest);
        if (product && !Hero::Instance()->GetInventory()->Contains(product)) {
            products.push_back(product);
        }
    }
    return products;
}
