/*
 * Keeps an inventory slot's preview in line with a compound recipe: a change of recipe or step is
 * announced for the slot.
 */
#include "framework/core/events/game_event_system.h"
#include "game/floor/compounds/compound_recipe.h"
#include "game/floor/services/service_result.h"
#include "game/floor/tray/inventory.h"

Inventory::CompoundReservation::CompoundReservation(std::shared_ptr<CompoundRecipe> recipe)
    : SlotReservation({}) {
    // The base starts without a product because this call derives it from the recipe, which must
    // not be null.
    SetCompoundRecipe(std::move(recipe));
}

void Inventory::CompoundReservation::SetCompoundRecipe(std::shared_ptr<CompoundRecipe> recipe) {
    _compoundRecipe = std::move(recipe);
    const std::shared_ptr<LootObject> loot = _compoundRecipe->GetLoot();
    // A recipe without loot leaves the product empty.
    _product = loot ? loot->product : nullptr;
    AnnouncePreview();
}

void Inventory::CompoundReservation::SetStep(int value) {
    _step = value;
    AnnouncePreview();
}

Ref<Sprite> Inventory::CompoundReservation::GetPreviewSprite() const {
    // Only the last step shows the base class's preview, earlier ones their own balloon sprite.
    return _compoundRecipe->IsLastStep(_step) ? SlotReservation::GetPreviewSprite()
                                              : _compoundRecipe->GetStep(_step)->balloonSprite;
}

void Inventory::CompoundReservation::AnnouncePreview() const {
    // Without a slot there is nothing to announce.
    if (inventorySlot) {
        GameEventSystem::Events().slotPreviewChanged.Invoke(SharedFrom(&*inventorySlot));
    }
}
