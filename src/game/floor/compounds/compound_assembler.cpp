/*
 * Turns ingredient taps into a queue of predicted compounds and plays the hero's finished work
 * against it. A tap continues the newest prediction or adds another at the back, while work goes
 * to the one at the front, which then becomes currentWorkCompound. The predictions share this
 * assembler's recipe objects, whose currentStep holds the hero's progress, so the recipes are
 * reset whenever a compound that the hero has begun is cleared. A compound that ends early gives
 * back its tray slot and stock on the way out.
 */
#include "game/floor/compounds/compound_assembler.h"

#include "framework/core/events/game_event_system.h"
#include "framework/core/extensions/string_extensions.h"
#include "framework/services/debug/cheat_function.h"
#include "framework/services/debug/cheat_messages.h"
#include "game/floor/services/service_result.h"

std::vector<Ref<CompoundAssembler>> CompoundAssembler::Assemblers;

void CompoundAssembler::Describe(Type<CompoundAssembler>& type) {
    type.Field("recipes", &CompoundAssembler::recipes);
    type.Field("myButtons", &CompoundAssembler::myButtons);
    AddCheat(type, CheatCategory::Data, "ShowCompoundAssemblers", &ShowCompoundAssemblers);
}
REGISTER_TYPE(CompoundAssembler);

void CompoundAssembler::ShowCompoundAssemblers() {
    constexpr float kSeconds = 20;
    CheatMessages::Display(Format("{} Assemblers :", Assemblers.size()), kSeconds);
    for (const Ref<CompoundAssembler>& assembler : Assemblers) {
        CheatMessages::Display(assembler->Name(), kSeconds);
    }
}

void CompoundAssembler::OnEnable() {
    Assemblers.emplace_back(this);
    const auto events = GameEventSystem::Context(this);
    events->ingredientClicked.AddListener({this, &CompoundAssembler::OnIngredientClicked});
    events->workFinished.AddListener({this, &CompoundAssembler::OnWorkFinished});
    events->heroMistake.AddListener({this, &CompoundAssembler::OnHeroMistake});
    // These six kinds of tap share one handler, since it only matters that the player turned to
    // something other than an ingredient.
    events->stationClicked.AddListener({this, &CompoundAssembler::HandleUnexpetedClicks});
    events->stationBalloonClicked.AddListener({this, &CompoundAssembler::HandleUnexpetedClicks});
    events->serviceBalloonClicked.AddListener({this, &CompoundAssembler::HandleUnexpetedClicks});
    events->cookerClicked.AddListener({this, &CompoundAssembler::HandleUnexpetedClicks});
    events->productClicked.AddListener({this, &CompoundAssembler::HandleUnexpetedClicks});
    events->restockClicked.AddListener({this, &CompoundAssembler::HandleUnexpetedClicks});
}

void CompoundAssembler::OnDisable() {
    std::erase(Assemblers, Ref<CompoundAssembler>(this));
    GameEventSystem::UnregisterFromAllEvents(this);
}

void CompoundAssembler::OnIngredientClicked(const Ref<IngredientButton>& button) {
    if (!button->WillBeAvailable()) {
        LogInfo("Wont be available");
        return;
    }
    if (!IsForMe(button)) {
        LogInfo("Is not for me");
        return;
    }
    // The newest prediction goes on only if it is not cancelled, has untapped steps left and has a
    // recipe that wants this button next. With recipes A-B and A-C, tapping A and then B stays in
    // one prediction, while A and then A again opens a second.
    const bool continues = !predictedCompounds.empty() && predictedCompounds.back()->WillContinueRecipe() &&
                           predictedCompounds.back()->WillExpectIngredient(button);
    if (!continues) {
        if (IsWaitingOnCurrentRecipe()) {
            // Clearing comes before the new prediction is built, so that the old tray slot is free
            // by the time the constructor reserves one.
            ClearWorkCompound(StepResult::interrupted);
        }
        predictedCompounds.push_back(
            std::make_shared<PredictedCompound>(Format("Prediction_{}", debugCount++), this, recipes));
    }
    predictedCompounds.back()->ContinueRecipePredictionWith(button);
}

// True when the sole compound has been started and the hero has caught up with the taps: 2 taps
// and 2 worked steps, but not 2 taps and 1 worked step, where there is still work to do.
bool CompoundAssembler::IsWaitingOnCurrentRecipe() const {
    if (predictedCompounds.size() != 1) {
        return false;
    }
    const PredictedCompound& only = *predictedCompounds[0];
    return only.WorkStep() > 0 && only.WorkStep() == only.predictionStep;
}

void CompoundAssembler::OnWorkFinished(const Ref<GameButton>& button) {
    const Ref<IngredientButton> ingredient = button.As<IngredientButton>();
    if (!HeroWantsToWorkOnIngredient(ingredient)) {
        return;
    }
    // This local pointer keeps the compound alive during the call below. A refused result raises
    // heroMistake from inside it, and OnHeroMistake then drops the pointers held in
    // currentWorkCompound and predictedCompounds.
    const std::shared_ptr<PredictedCompound> compound = GetFirstPredictedCompound();
    // Set before the work is tried, so that a mistake raised during it finds the compound to
    // clear.
    currentWorkCompound = compound;
    if (!compound) {
        return;
    }
    const StepResult result = compound->WorkOnPredictedCompound(ingredient);
    LogInfo("Work result = " + EnumName(result));
    // Without a work compound, a refused result has raised its own mistake; a second would drop another
    // order.
    if (result == StepResult::notExpected && currentWorkCompound) {
        GameEventSystem::Events().heroMistake.Invoke(button);
        ClearWorkCompound(result);
    } else if (result == StepResult::completed) {
        ClearWorkCompound(result);
    } else if (result == StepResult::awaiting && predictedCompounds.size() >= 2) {
        // The hero has done every tapped step of the front compound, yet the player has already
        // begun another. Taps only reach the newest prediction, so this one would wait for good
        // and block the queue.
        ClearWorkCompound(StepResult::interrupted);
    }
}

// A mistake at a button that is not an ingredient leaves the compound alone.
void CompoundAssembler::OnHeroMistake(const Ref<GameButton>& button) {
    if (button.As<IngredientButton>()) {
        ClearWorkCompound(StepResult::interrupted);
    }
}

// A fully tapped compound survives a tap elsewhere: with 2 of 3 steps tapped it is dropped, with 3
// of 3 it stays. One that the hero has begun needs ClearWorkCompound, which also undoes worked
// steps; for mere taps, giving back the claims is enough.
void CompoundAssembler::HandleUnexpetedClicks() {
    if (currentWorkCompound) {
        if (!currentWorkCompound->WillBeOnLastStep()) {
            ClearWorkCompound(StepResult::interrupted);
        }
    } else if (!predictedCompounds.empty() && !predictedCompounds.back()->WillBeOnLastStep()) {
        CancelLastPrediction();
    }
}

// Needs a non-empty queue, which the caller checks. The hero has not begun this prediction, so
// there are no worked units to return.
void CompoundAssembler::CancelLastPrediction() {
    predictedCompounds.back()->GiveBackClaims();
    predictedCompounds.pop_back();
}

void CompoundAssembler::ClearWorkCompound(StepResult result) {
    LogInfo(StringExtensions::InCyan("Clear work compound"));
    // Emptying the member first makes a nested or repeated call return early, so nothing is given
    // back twice.
    const std::shared_ptr<PredictedCompound> compound = std::exchange(currentWorkCompound, nullptr);
    if (!compound) {
        return;
    }
    // Done for a completed compound too. It also marks the compound as cancelled, which is how a
    // WorkOnPredictedCompound that is still running learns to stop.
    compound->ClearReservation();
    if (result != StepResult::completed) {
        compound->GiveBackClaims();
        // Has to run before the recipes are reset, because it counts the units to return by
        // currentStep.
        compound->GiveBackWorkedUnits();
    }
    std::erase(predictedCompounds, compound);
    // Covers the recipes that did not win as well: they advanced along with the others and would
    // otherwise start the next compound in the middle.
    for (const std::shared_ptr<CompoundRecipe>& recipe : recipes) {
        recipe->Reset();
    }
    if (result != StepResult::completed) {
        GameEventSystem::Events().compoundCancelled.Invoke(this);
    }
}

bool CompoundAssembler::IsForMe(const Ref<IngredientButton>& button) const {
    return std::ranges::count(myButtons, button) > 0;
}

std::shared_ptr<CompoundRecipe> CompoundAssembler::GetRecipeThatLoots(const Ref<Product>& product) const {
    const auto found = std::find_if(recipes.rbegin(), recipes.rend(), [&](const auto& recipe) {
        // A null product matches nothing, not even a loot result whose own product is null.
        return product && recipe->lootResult && recipe->lootResult->product == product;
    });
    return found == recipes.rend() ? nullptr : *found;
}

std::vector<Ref<IngredientButton>> CompoundAssembler::GetRequiredIngredientButtonsToLoot(
    const Ref<Product>& product) const {
    std::vector<Ref<IngredientButton>> buttons;
    if (const std::shared_ptr<CompoundRecipe> recipe = GetRecipeThatLoots(product)) {
        std::ranges::transform(recipe->steps, std::back_inserter(buttons), &CompoundRecipe::Step::button);
    }
    return buttons;
}

Ref<Product> CompoundAssembler::GetLootProductOf(const Ref<IngredientButton>& ingredient) const {
    for (const std::shared_ptr<CompoundRecipe>& recipe : recipes) {
        if (std::ranges::count(recipe->steps, ingredient, &CompoundRecipe::Step::button) > 0) {
            // The search ends at the first recipe with this button, even if that recipe has no
            // loot result.
            return recipe->lootResult ? recipe->lootResult->product : nullptr;
        }
    }
    return {};
}

std::shared_ptr<PredictedCompound> CompoundAssembler::GetFirstPredictedCompound() const {
    return predictedCompounds.empty() ? nullptr : predictedCompounds.front();
}
