/*
 * Turns a tap on an ingredient into its own event and a single work order, and lets the hero work
 * only if the stock and the assembler both agree.
 */
#include "game/floor/buttons/ingredient_button.h"

#include "engine/data/describe.h"
#include "framework/core/events/game_event_system.h"
#include "game/characters/states/work_state_param.h"
#include "game/floor/compounds/compound_assembler.h"

void IngredientButton::Describe(Type<IngredientButton>& type) {
    type.Field("parentAssembler", &IngredientButton::parentAssembler);
}
REGISTER_TYPE(IngredientButton);

void IngredientButton::OnClicked() {
    // The base goes first, so the sound and the general click event precede ingredientClicked.
    ItemButton::OnClicked();
    GameEventSystem::Events().ingredientClicked.Invoke(this);
}

GameButton::Orders IngredientButton::CreateStateParams() {
    return WorkOrder<WorkStateParam<IngredientButton>>(this);
}

bool IngredientButton::CanHeroWorkOnButton(const Ref<Hero>&) {
    // The assembler is asked only when a unit is there; from then on parentAssembler must be set.
    return IsAvailable() && parentAssembler->HeroWantsToWorkOnIngredient(this);
}
