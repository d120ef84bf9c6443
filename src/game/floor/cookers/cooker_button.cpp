/*
 * Lets the hero prepare one raw item at a time and pass it on for cooking. After a tap, the start
 * of the work sets preparingItem, and its end executes cookingItem and uses up the quantity. The
 * button returns when an item of the same product is looted or decays.
 */
#include "game/floor/cookers/cooker_button.h"

#include "engine/data/describe.h"
#include "engine/render/sprite_renderer.h"
#include "framework/core/events/game_event_system.h"
#include "game/characters/states/work_state_param.h"
#include "game/floor/cookers/cooking_item.h"

void CookerButton::Describe(Type<CookerButton>& type) {
    type.Field("cookingItem", &CookerButton::cookingItem);
}
REGISTER_TYPE(CookerButton);

std::shared_ptr<ServiceResult> CookerButton::result() const {
    return cookingItem;
}

void CookerButton::SanityCheck() {
    ItemButtonWithResult::SanityCheck();
    if (!cookingItem) {
        LogError("CookerButton " + Name() + " produces no CookingItem.");
    }
}

void CookerButton::OnEnable() {
    preparingItem = false;
    {
        const auto events = GameEventSystem::Context(this);
        events->workStarting.AddListener({this, &CookerButton::OnHeroStartsWorking});
        events->loot.AddListener({this, &CookerButton::OnCookingItemLooted});
        events->decay.AddListener({this, &CookerButton::OnCookingItemDecayed});
    }
    if (hasStock && initialQuantity <= 0) {
        ShowButton(false);
    }
    if (cookingItem) {
        // The flight to a self-cooking button starts at the position of the item's parentButton.
        cookingItem->parentButton = this;
    }
    ItemButtonWithResult::OnEnable();
}

void CookerButton::ShowButton(bool show) {
    EnableHitbox(show);
    DisplayUpgradable(show);
}

void CookerButton::OnClicked() {
    ItemButtonWithResult::OnClicked();
    if (hasStock && IsAvailable()) {
        // With stock left the button would otherwise stay open to taps while this item is on its
        // way. ShowButton(true) opens it again later.
        EnableHitbox(false);
    }
    GameEventSystem::Events().cookerClicked.Invoke(this);
}

GameButton::Orders CookerButton::CreateStateParams() {
    return WorkOrder<WorkStateParam<CookerButton>>(this);
}

void CookerButton::OnHeroStartsWorking(const Ref<GameButton>& button) {
    if (button == this && IsAvailable()) {
        preparingItem = true;
    }
}

void CookerButton::OnWorkFinished(const Ref<GameButton>& button) {
    // Work that did not begin while the button was available passes nothing on.
    if (button != this || !preparingItem) {
        return;
    }
    if (IsAvailable() && cookingItem) {
        cookingItem->Execute();
        ConsumeItem();
    }
    preparingItem = false;
}

void CookerButton::ConsumeItem() {
    // With stock, 3 becomes 2; without it the single item is gone and the quantity is 0.
    SetCurrentQuantity(hasStock ? CurrentQuantity() - 1 : 0);
    if (hasStock) {
        GameEventSystem::Events().consumeItem.Invoke(this);
    }
    if (!IsAvailable()) {
        ShowButton(false);
    }
}

void CookerButton::OnCookingItemLooted(const std::shared_ptr<LootObject>& loot) {
    // The match is by product, so what is looted or decays must carry the same product as the raw
    // item to bring this button back.
    if (!loot || !cookingItem || loot->product != cookingItem->product) {
        return;
    }
    if (!hasStock) {
        // Stock was already counted down in ConsumeItem, so only a button without stock needs its
        // one item back.
        SetCurrentQuantity(1);
    }
    ShowButton(true);
}
