/*
 * Tracks one compound on two counters: predictionStep for the player's taps and the recipes'
 * currentStep for the hero's work, which follows behind. A tap narrows the acceptable recipes,
 * updates the tray reservation and claims a unit of stock. Work then advances the remaining
 * recipes together and turns the claim into real consumption. If the compound is dropped,
 * GiveBackClaims returns what was only tapped and GiveBackWorkedUnits what was already used.
 */
#include "game/floor/compounds/predicted_compound.h"

#include "engine/data/describe.h"
#include "framework/core/events/game_event_system.h"
#include "game/floor/buttons/ingredient_button.h"
#include "game/floor/hero/hero.h"

using StepResult = PredictedCompound::predictionCompoundStepResult;

REGISTER_ENUM(StepResult, notExpected, completed, awaiting, interrupted, nextstep, inprogress);

PredictedCompound::PredictedCompound(std::string name, Ref<CompoundAssembler> assembler, Recipes recipes)
    : name(std::move(name)), acceptableRecipes(std::move(recipes)), parentAssembler(std::move(assembler)) {
    // A restock needs no place on the tray. Without a reservation here, FollowWithReservation does
    // nothing for the rest of this compound.
    if (!acceptableRecipes.empty() && acceptableRecipes[0]->WillLoot()) {
        inventoryReservation = std::make_shared<Inventory::CompoundReservation>(acceptableRecipes[0]);
        Hero::Instance()->GetInventory()->ReserveSlot(inventoryReservation);
    }
}

void PredictedCompound::ContinueRecipePredictionWith(const Ref<IngredientButton>& button) {
    LogInfo("Continue prediction with " + button->Name());
    // Before it is raised below, predictionStep is the index of the step this tap stands for. With
    // A-B and A-C, tapping A keeps both at step 0, and tapping C then leaves only A-C at step 1.
    std::erase_if(acceptableRecipes,
                  [&](const auto& recipe) { return !recipe->ExpectingIngredient(button, predictionStep); });
    if (acceptableRecipes.empty()) {
        // Nothing has been claimed for this tap yet, so the slot is all there is to free.
        ClearReservation();
        return;
    }
    for (const std::shared_ptr<CompoundRecipe>& recipe : acceptableRecipes) {
        // The reservation ends up showing the last recipe that still fits, unless an earlier one
        // is complete. With A-B listed before A-B-C, tapping B finishes the reservation for A-B
        // and the longer recipe no longer changes it.
        FollowWithReservation(recipe);
    }
    button->PreConsumeItem();
    claimedUnits.push_back(button);
    ++predictionStep;
}

void PredictedCompound::FollowWithReservation(const std::shared_ptr<CompoundRecipe>& recipe) {
    if (!inventoryReservation) {
        return;
    }
    inventoryReservation->SetCompoundRecipe(recipe);
    inventoryReservation->SetStep(predictionStep);
    if (recipe->IsLastStep(predictionStep)) {
        // Moving the pointer keeps the slot out of reach of ClearReservation, so that it is still
        // held when the product arrives after completion.
        finishedReservation = std::exchange(inventoryReservation, nullptr);
        if (recipe->resultType == CompoundRecipe::eCompoundResult::cook) {
            // A cooked result goes to a cooker and not to the tray, so its slot is freed as soon
            // as the last step is tapped.
            Release(finishedReservation);
        }
    }
}

void PredictedCompound::Release(const Reservation& reservation) {
    // The tray may have given the slot to something else since.
    if (reservation && reservation->inventorySlot && reservation->inventorySlot->Holds(*reservation)) {
        reservation->inventorySlot->Empty(false);
    }
}

void PredictedCompound::ClearReservation() {
    // Stops further taps through WillContinueRecipe, and the loop in WorkOnPredictedCompound. It
    // is set for completed compounds as well.
    cancelled = true;
    Release(std::exchange(inventoryReservation, nullptr));
}

void PredictedCompound::GiveBackClaims() {
    ClearReservation();
    Release(std::exchange(finishedReservation, nullptr));
    // Taking the list out of the member means that a second call returns nothing more.
    for (const Ref<IngredientButton>& button : std::exchange(claimedUnits, {})) {
        if (button->hasStock) {
            button->SetPredictedQuantity(button->predictedQuantity() + 1);
        }
    }
}

void PredictedCompound::GiveBackWorkedUnits() const {
    // With 3 steps tapped and 1 worked, this returns 1 unit and GiveBackClaims the other 2.
    // WorkStep is -1 when no recipe fits, so the loop is skipped and the first recipe is not
    // touched.
    for (int step = 0; step < WorkStep(); ++step) {
        if (const Ref<IngredientButton> button = acceptableRecipes[0]->GetStep(step)->button;
            button->hasStock) {
            button->SetCurrentQuantity(button->CurrentQuantity() + 1);
            button->CheckMaterialForQuantity();
        }
    }
}

StepResult PredictedCompound::WorkOnPredictedCompound(const Ref<IngredientButton>& button) {
    // Also ensures that at least one recipe is left, which AnnounceWork relies on.
    if (!IsExpectingIngredient(button)) {
        LogWarning(Format("{} not expecting ingredient {} at step {}", name, button->Name(),
                          acceptableRecipes.empty() ? "unknown" : std::to_string(WorkStep())));
        return StepResult::notExpected;
    }
    // Comes before the recipes advance, as the events are chosen by the step that has just been
    // worked.
    AnnounceWork();
    bool advanced = false;
    for (const std::shared_ptr<CompoundRecipe>& recipe : acceptableRecipes) {
        const CompoundRecipe::AddResult added = recipe->AddIngredient(button);
        if (added == CompoundRecipe::AddResult::Completed) {
            // The first recipe to complete wins and the ones after it are not advanced. The slot
            // kept for the product stays reserved.
            ClearReservation();
            Consume(button);
            return StepResult::completed;
        }
        if (added == CompoundRecipe::AddResult::Error && !advanced) {
            LogWarning("Error in recipe next step");
        }
        // A refused result has cleared this compound, so the other recipes must not move on.
        if (cancelled) {
            return StepResult::notExpected;
        }
        advanced |= added == CompoundRecipe::AddResult::NextStep;
    }
    if (!advanced) {
        return StepResult::notExpected;
    }
    Consume(button);
    // With 2 of 3 steps tapped, the first finished work gives nextstep (1 against 2) and the
    // second gives awaiting (2 against 2).
    return acceptableRecipes.back()->currentStep == predictionStep ? StepResult::awaiting
                                                                   : StepResult::nextstep;
}

void PredictedCompound::AnnounceWork() const {
    EventHolder& events = GameEventSystem::Events();
    events.compoundStarting.Invoke(parentAssembler);
    const CompoundRecipe& recipe = *acceptableRecipes[0];
    if (recipe.currentStep == 0) {
        events.compoundFirstStep.Invoke(recipe.GetStep(0));
    } else if (!recipe.IsOnLastStep()) {
        // The last step of a longer recipe gets no event here; CompoundRecipe raises
        // compoundStepFinished once its result is delivered. A recipe with a single step counts as
        // a first step.
        events.compoundStep.Invoke(recipe.GetStep(recipe.currentStep));
    }
}

void PredictedCompound::Consume(const Ref<IngredientButton>& button) {
    if (const auto claimed = std::ranges::find(claimedUnits, button); claimed != claimedUnits.end()) {
        // Removes one claim only, as the same button may be claimed for several steps. If it
        // stayed, a later cancel would return this unit twice, as a claim and as a worked unit.
        claimedUnits.erase(claimed);
    }
    button->ConsumeItem();
}

bool PredictedCompound::WillBeOnLastStep() const {
    if (acceptableRecipes.empty()) {
        LogWarning("No acceptable recipe");
        // With no recipe left there is nothing more to tap, so a tap elsewhere does not cancel the
        // prediction.
        return true;
    }
    return predictionStep == std::ssize(acceptableRecipes[0]->steps);
}

// Asks about the next tap, at predictionStep, while IsExpectingIngredient asks about the hero's
// next work, at each recipe's currentStep.
bool PredictedCompound::WillExpectIngredient(const Ref<IngredientButton>& button) const {
    return std::ranges::any_of(acceptableRecipes, [&](const auto& recipe) {
        return recipe->ExpectingIngredient(button, predictionStep);
    });
}

bool PredictedCompound::IsExpectingIngredient(const Ref<IngredientButton>& button) const {
    return std::ranges::any_of(acceptableRecipes,
                               [&](const auto& recipe) { return recipe->ExpectingIngredient(button); });
}

std::string PredictedCompound::ToString() const {
    return Format("--{}--\n[Acceptable :{}]\n[Predicted step :{}]\n[Workstep :{}]", name,
                  acceptableRecipes.size(), predictionStep,
                  acceptableRecipes.empty() ? "No recipe" : std::to_string(WorkStep()));
}
