/*
 * Decides when each tip about the treatment floor opens, what it points at and, for some, what it
 * says. Each tip subscribes to game events in InternalInit; its handler checks the state of the
 * floor and asks the base class to open on a target. Some fill a count into the message. Two also
 * step into DoOpen: one to check again that its reason still holds, the other to hook up the tap
 * that closes it. Stations and products are looked up live, so a missing one leads to no tip or a
 * count of zero.
 */
#include "game/guidance/tips/kinds/floor_tips.h"

#include "engine/data/describe.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/pointer/pointable.h"
#include "game/floor/customers/customer.h"
#include "game/floor/customers/customer_spawner.h"
#include "game/floor/customers/persistent_customer.h"
#include "game/floor/services/service_result.h"
#include "game/floor/stations/checkout_station.h"
#include "game/floor/stations/waiting_room.h"
#include "game/floor/tray/inventory.h"
#include "game/floor/tray/tray_item_ui.h"
#include "game/floor/tray/tray_ui.h"
#include "game/guidance/tips/tip.h"
#include "game/guidance/tips/tips_tracker.h"

#include <algorithm>

namespace {

constexpr std::string_view kCountPlaceholder = "%clients%";

std::string WithCount(std::string text, int count) {
    const std::string figure = std::to_string(count);
    // The search resumes behind the inserted figure, so every placeholder is replaced once: with a
    // count of 3, "%clients% of %clients%" becomes "3 of 3".
    for (size_t at = text.find(kCountPlaceholder); at != std::string::npos;
         at = text.find(kCountPlaceholder, at + figure.size())) {
        text.replace(at, kCountPlaceholder.size(), figure);
    }
    return text;
}

// Compares by name, so two parameter objects with the same name match. An empty side never
// matches, not even another empty one; Switch relies on this for guests without a station or a
// wish.
bool SameKind(const Ref<StationParameters>& one, const Ref<StationParameters>& other) {
    return one && other && one->Name() == other->Name();
}

Ref<StationParameters> KindOf(const Ref<Station>& station) {
    return station ? station->parameters : nullptr;
}

}  // namespace

void CheckoutFull::Describe(Type<CheckoutFull>& /*type*/) {}
REGISTER_TYPE(CheckoutFull);

void CheckoutFull::InternalInit(EventHolder& events) {
    events.customerAskCheckout.AddListener({this, &CheckoutFull::OnCustomerAskCheckout});
}

std::string CheckoutFull::GetMessage() const {
    const Ref<CheckoutStation> checkout = CheckoutStation::Instance();
    return WithCount(TipDefinition::GetMessage(), checkout ? checkout->SpotCount() : 0);
}

void MultipleCheckout::Describe(Type<MultipleCheckout>& /*type*/) {}
REGISTER_TYPE(MultipleCheckout);

void MultipleCheckout::InternalInit(EventHolder& events) {
    events.endCheckoutSerie.AddListener({this, &MultipleCheckout::OnEndCheckoutSerie});
}

void MultipleCheckout::OnEndCheckoutSerie(int count) {
    // Only a series of exactly one guest counts; after a longer one the tip goes on listening.
    if (const Ref<CheckoutStation> checkout = CheckoutStation::Instance();
        count == 1 && checkout && checkout->pointable) {
        RequestOpenOn(*checkout->pointable);
    }
}

void RemoveItemFromTray::Describe(Type<RemoveItemFromTray>& /*type*/) {}
REGISTER_TYPE(RemoveItemFromTray);

void RemoveItemFromTray::InternalInit(EventHolder& events) {
    fetchedOnRequest.clear();
    events.lootToInventory.AddListener({this, &RemoveItemFromTray::OnLootToInventory});
    events.productArrivedInInventory.AddListener({this, &RemoveItemFromTray::OnProductArrived});
}

namespace {

// Looks through two lists: the spawner's active guests and, while their manager exists, the
// persistent guests among all customers. With neither at hand, nobody asks.
bool AnybodyAsksFor(const Ref<Product>& product) {
    if (const Ref<CustomerSpawner> spawner = CustomerSpawner::Instance()) {
        for (const Ref<Customer>& customer : spawner->activeCustomers) {
            if (customer && customer->IsAskingFor(product)) {
                return true;
            }
        }
    }
    if (PersistentCustomerManager::Instance()) {
        for (const Ref<Customer>& customer : Customer::customers) {
            if (customer.As<PersistentCustomer>() && customer->IsAskingFor(product)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

// Notes at pick-up whether the product was wanted, since by its arrival the answer may have
// changed. The slots are held weakly, so the list keeps none alive, and those that are gone are
// dropped first.
void RemoveItemFromTray::OnLootToInventory(const LootAndInventorySlot& looted) {
    std::erase_if(fetchedOnRequest, [](const std::weak_ptr<InventorySlot>& slot) { return slot.expired(); });
    if (looted.loot && looted.slot && AnybodyAsksFor(looted.loot->product)) {
        fetchedOnRequest.push_back(looted.slot);
    }
}

void RemoveItemFromTray::OnProductArrived(Ref<TrayItemUI> trayItem) {
    const std::shared_ptr<InventorySlot> slot = trayItem->GetSlot();
    const Ref<Product> product = slot ? slot->product() : nullptr;
    // Somebody asked for it when Kessa took it, though they may have gone since.
    if (const auto asked = std::ranges::find_if(
            fetchedOnRequest, [&](const std::weak_ptr<InventorySlot>& held) { return held.lock() == slot; });
        asked != fetchedOnRequest.end()) {
        // A note excuses one arrival only; the next product in the same slot is judged afresh.
        fetchedOnRequest.erase(asked);
        return;
    }
    if (!product || AnybodyAsksFor(product)) {
        return;
    }
    const TipCorners corners = trayItem->ProductImage()->GetRect()->WorldCorners();
    // Stops listening before the request, so that a later arrival cannot replace the remembered
    // item while this one waits its turn.
    Unregister();
    unwanted = trayItem;
    unwantedProduct = product;
    RequestOpen(corners);
}

// Checks again at the moment of opening. The slot must still hold the very product that was
// remembered, as it may have been emptied or refilled meanwhile, and nobody may be asking for it.
// Otherwise the tip is armed again, which undoes the Unregister in OnProductArrived.
Ref<Tip> RemoveItemFromTray::DoOpen(const TipCorners& corners) {
    const std::shared_ptr<InventorySlot> slot = unwanted ? unwanted->GetSlot() : nullptr;
    const bool stillUnwanted =
        slot && unwantedProduct && slot->product() == unwantedProduct && !AnybodyAsksFor(unwantedProduct);
    // Cleared whether or not the tip opens, so no stale item is left for the next request.
    unwanted = nullptr;
    unwantedProduct = nullptr;
    if (!stillUnwanted) {
        // Its moment has passed while another tip was read: the queue moves on, and it waits for the next
        // one.
        Init(myTracker);
        myTracker->Seen();
        return {};
    }
    return TipDefinition::DoOpen(corners);
}

void TrayIsFull::Describe(Type<TrayIsFull>& /*type*/) {}
REGISTER_TYPE(TrayIsFull);

void TrayIsFull::InternalInit(EventHolder& events) {
    events.inventoryFull.AddListener({this, &TrayIsFull::OnInventoryFull});
}

void TrayIsFull::OnInventoryFull(Ref<Product> /*product*/) {
    Unregister();
    if (const Ref<TrayUI>& tray = TrayUI::Instance(); tray && tray->SlotsBackground()) {
        RequestOpenOn(*tray->SlotsBackground());
    }
}

void WaitingRoomFull::Describe(Type<WaitingRoomFull>& /*type*/) {}
REGISTER_TYPE(WaitingRoomFull);

void WaitingRoomFull::InternalInit(EventHolder& events) {
    events.waitingRoomFull.AddListener({this, &WaitingRoomFull::OnWaitingRoomFull});
}

void WaitingRoomFull::OnWaitingRoomFull(Ref<Customer> customer) {
    // With a single seat the tip stays closed; from two seats on it opens on the guest who found
    // none.
    if (const Ref<WaitingRoom> room = WaitingRoom::Instance(); room && room->stations.size() > 1) {
        RequestOpenOn(*customer);
    }
}

std::string WaitingRoomFull::GetMessage() const {
    const Ref<WaitingRoom> room = WaitingRoom::Instance();
    // The figure is the number of stations in the room, taken when the message is asked for: four
    // stations put "4" in the text.
    return WithCount(TipDefinition::GetMessage(), room ? static_cast<int>(room->stations.size()) : 0);
}

void Switch::Describe(Type<Switch>& /*type*/) {}
REGISTER_TYPE(Switch);

void Switch::InternalInit(EventHolder& events) {
    events.customerSelected.AddListener({this, &Switch::OnCustomerSelected});
}

// Looks for a guest whose wish and place mirror those of the selected one. If the selected guest
// sits at kind A and wants B, the other must want A and sit at B. The first such guest in the
// spawner's order is taken; a selected guest without a wish or a station ends the search at once.
void Switch::OnCustomerSelected(Ref<Customer> customer) {
    const Ref<StationParameters> wanted = customer ? customer->IsAskingForWhichStation() : nullptr;
    const Ref<StationParameters> held = customer ? KindOf(customer->currentStation) : nullptr;
    const Ref<CustomerSpawner> spawner = CustomerSpawner::Instance();
    if (!wanted || !held || !spawner) {
        return;
    }
    for (const Ref<Customer>& other : spawner->activeCustomers) {
        if (!other || other == customer || !SameKind(other->IsAskingForWhichStation(), held)) {
            continue;
        }
        if (SameKind(KindOf(other->currentStation), wanted)) {
            // Kept for ClickOtherBalloon, which runs only when the tip is tapped.
            otherCustomer = other;
            OpenOnCustomerStationBalloon(other);
            return;
        }
    }
}

Ref<Tip> Switch::DoOpen(const TipCorners& corners) {
    const Ref<Tip> tip = TipDefinition::DoOpen(corners);
    // The base class may open nothing, and then there is no tap to listen for.
    if (tip) {
        tip->FakeClickAction().AddListener({this, &Switch::ClickOtherBalloon});
    }
    return tip;
}

// Sends the balloon click for the other guest, on whose balloon the tip was opened, not for the
// selected one.
void Switch::ClickOtherBalloon() {
    if (otherCustomer) {
        GameEventSystem::Events().stationBalloonClicked.Invoke(otherCustomer);
    }
}
