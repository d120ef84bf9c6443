/*
 * Moves a recipe forward as the hero finishes its ingredients, and hands over the result with the
 * last one. AddIngredient compares the button with the step at currentStep, then advances,
 * delivers or fails. Both a failure and a completion set currentStep back to 0, so the same object
 * serves one compound after another.
 */
#include "game/floor/compounds/compound_recipe.h"

#include "engine/data/describe.h"
#include "framework/core/events/game_event_system.h"
#include "game/floor/buttons/ingredient_button.h"
#include "game/floor/cookers/cooking_item.h"

void CompoundRecipe::Step::Describe(Type<Step>& type) {
    type.Field("button", &Step::button);
    type.Field("balloonSprite", &Step::balloonSprite);
}
REGISTER_TYPE(CompoundRecipe::Step);

void CompoundRecipe::Describe(Type<CompoundRecipe>& type) {
    type.Field("name", &CompoundRecipe::name);
    type.Field("steps", &CompoundRecipe::steps);
    type.Field("resultType", &CompoundRecipe::resultType);
    type.Field("lootResult", &CompoundRecipe::lootResult);
    type.Field("cookResult", &CompoundRecipe::cookResult);
    type.Field("restockResult", &CompoundRecipe::restockResult);
}
REGISTER_TYPE(CompoundRecipe);
REGISTER_ENUM(CompoundRecipe::eCompoundResult, loot, cook, restock);

bool CompoundRecipe::ExpectingIngredient(const Ref<IngredientButton>& button, int step) const {
    // GetStep clamps the index, so in a recipe A-B a question about step 2 is answered for B.
    // Check first that steps remain. A recipe needs at least one step, or the lookup throws.
    return GetStep(step)->button == button;
}

std::shared_ptr<LootObject> CompoundRecipe::GetLoot() const {
    if (resultType == eCompoundResult::cook) {
        return cookResult;
    }
    return resultType == eCompoundResult::loot ? lootResult : nullptr;
}

CompoundRecipe::AddResult CompoundRecipe::AddIngredient(const Ref<IngredientButton>& button) {
    LogInfo(Format("{} received {} currentStep = {}", name, button->Name(), currentStep));
    if (!ExpectingIngredient(button)) {
        Reset();
        return AddResult::Error;
    }
    if (!IsOnLastStep()) {
        ++currentStep;
        return AddResult::NextStep;
    }
    if (!DeliverResult(button)) {
        // Raised before Reset, since the clearing that it sets off uses currentStep to count the
        // worked units to give back.
        GameEventSystem::Events().heroMistake.Invoke(button);
        Reset();
        return AddResult::Error;
    }
    GameEventSystem::Events().compoundStepFinished.Invoke(GetLastStep());
    Reset();
    return AddResult::Completed;
}

bool CompoundRecipe::DeliverResult(const Ref<IngredientButton>& button) const {
    if (resultType == eCompoundResult::restock) {
        // A restock belongs to the button of the first step, whereas loot below belongs to the
        // button just worked on. It is not asked whether it can execute, so it counts as
        // delivered.
        restockResult->parentButton = GetStep(0)->button;
        restockResult->Execute();
        return true;
    }
    const std::shared_ptr<LootObject> loot = GetLoot();
    // Loot can be refused here although every ingredient was right, for instance a cook result
    // when no cooker is free.
    if (!loot || !loot->CanExecute()) {
        return false;
    }
    loot->origin = LootObject::eLootOrigin::compound;
    loot->parentButton = button;
    loot->Execute();
    return true;
}
