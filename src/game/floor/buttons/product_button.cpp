/*
 * Lets the hero fetch a product into the tray. The tap lowers the predicted stock and reserves a
 * tray slot; the end of the work gives out the loot and takes the real unit.
 */
#include "game/floor/buttons/product_button.h"

#include "engine/data/describe.h"
#include "framework/core/events/game_event_system.h"
#include "game/characters/states/work_state_param.h"
#include "game/floor/hero/hero.h"
#include "game/floor/services/service_result.h"
#include "game/floor/tray/inventory.h"

void ProductButton::Describe(Type<ProductButton>& type) {
    type.Field("loot", &ProductButton::loot);
}
REGISTER_TYPE(ProductButton);

std::shared_ptr<ServiceResult> ProductButton::result() const {
    return loot;
}

void ProductButton::SanityCheck() {
    ItemButtonWithResult::SanityCheck();
    if (!loot) {
        LogError("ProductButton " + Name() + " has no loot");
    }
}

void ProductButton::OnClicked() {
    ItemButtonWithResult::OnClicked();
    GameEventSystem::Events().productClicked.Invoke(this);
    // A tap beyond the predicted stock still sounds and raises its events, but takes no unit and
    // reserves no slot.
    if (WillBeAvailable()) {
        PreConsumeItem();
        if (loot) {
            Hero::Instance()->GetInventory()->ReserveSlot(
                std::make_shared<Inventory::ProductReservation>(loot->product));
        }
    }
}

GameButton::Orders ProductButton::CreateStateParams() {
    return WorkOrder<WorkStateParam<ProductButton>>(this);
}

bool ProductButton::CanHeroWorkOnButton(const Ref<Hero>& hero) {
    return IsAvailable() && (!loot || TrayTakesLoot(*hero));
}

bool ProductButton::TrayTakesLoot(const Hero& hero) const {
    const Ref<Inventory> tray = hero.GetInventory();
    // A full tray still accepts a product that has a reservation, so the slot reserved by the tap
    // lets its own work through.
    if (tray->IsFull() && !tray->ContainsReservationFor(loot->product)) {
        GameEventSystem::Events().inventoryFull.Invoke(loot->product);
        return false;
    }
    return true;
}

void ProductButton::OnWorkFinished(const Ref<GameButton>& button) {
    // The event arrives for work on any button, so the others are filtered out first.
    if (button != this) {
        return;
    }
    if (!loot) {
        LogWarning(Name() + " (ProductButton) received a finish work event but has no Service to execute");
    } else if (IsAvailable() && TrayTakesLoot(*Hero::Instance())) {
        loot->parentButton = this;
        loot->origin = LootObject::eLootOrigin::productButton;
        loot->Execute();
        ConsumeItem();
    }
    if (hasStock) {
        // Brings the prediction back to the real count, also after refused work: with 3 in stock
        // and 2 predicted, it returns to 3.
        SetPredictedQuantity(CurrentQuantity());
    }
}
