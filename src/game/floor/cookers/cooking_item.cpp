/*
 * Offers a raw item to the self-cooking buttons through an event, and can tell beforehand whether
 * one of them would take it. Busy buttons answer through ReportRefusal, which lets only the first
 * refusal of each Execute count.
 */
#include "game/floor/cookers/cooking_item.h"

#include "engine/data/describe.h"
#include "framework/core/events/game_event_system.h"
#include "game/floor/cookers/self_cooking_item_button.h"

void CookingItem::Describe(Type<CookingItem>& type) {
    type.Field("cookers", &CookingItem::cookers);
}
REGISTER_TYPE(CookingItem);

void CookingItem::Execute() {
    // Cleared before the event, because the refusals come in while it is being raised.
    refused = false;
    GameEventSystem::Events().cookingItemReady.Invoke(SharedFrom(this));
}

bool CookingItem::CanExecute() {
    if (cookers.empty()) {
        // The list is kept once it has entries, and is searched for again only while it is empty.
        cookers = FindAllOfType<SelfCookingItemButton>();
        std::erase_if(cookers, [](const Ref<SelfCookingItemButton>& cooker) { return !cooker->IsEnabled(); });
    }
    return std::ranges::any_of(cookers, [this](const Ref<SelfCookingItemButton>& cooker) {
        return cooker && cooker->CanCook() && cooker->GetCookingProcess(*this).process;
    });
}

void CookingItem::ReportRefusal(const Ref<GameButton>& cooker) {
    if (!std::exchange(refused, true)) {
        GameEventSystem::Events().heroMistake.Invoke(cooker);
    }
}
