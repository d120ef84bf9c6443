#pragma once

#include "game/floor/buttons/ingredient_button.h"
#include "game/floor/compounds/predicted_compound.h"

/// Makes compounds from its ingredient buttons. Taps start and continue predictions; the hero's work then
/// goes through those, oldest first. A tap elsewhere abandons a compound that is only half tapped.
class CompoundAssembler : public QXFComponent {
public:
    static void Describe(Type<CompoundAssembler>& type);
    static void ShowCompoundAssemblers();

    bool IsForMe(const Ref<IngredientButton>& button) const;
    bool HeroWantsToWorkOnIngredient(const Ref<IngredientButton>& button) const {
        return button && IsForMe(button);
    }
    bool CanLoot(const Ref<Product>& product) const { return GetRecipeThatLoots(product) != nullptr; }
    /// The last one that does; null if none.
    std::shared_ptr<CompoundRecipe> GetRecipeThatLoots(const Ref<Product>& product) const;
    /// In the order of the steps.
    std::vector<Ref<IngredientButton>> GetRequiredIngredientButtonsToLoot(const Ref<Product>& product) const;
    /// Of the first recipe that uses it.
    Ref<Product> GetLootProductOf(const Ref<IngredientButton>& ingredient) const;
    /// Null if there is none.
    std::shared_ptr<PredictedCompound> GetFirstPredictedCompound() const;
    const PredictedCompound::Recipes& Recipes() const { return recipes; }

    /// The enabled ones.
    static std::vector<Ref<CompoundAssembler>> Assemblers;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using StepResult = PredictedCompound::predictionCompoundStepResult;

    void OnIngredientClicked(const Ref<IngredientButton>& button);
    bool IsWaitingOnCurrentRecipe() const;
    void OnWorkFinished(const Ref<GameButton>& button);
    void OnHeroMistake(const Ref<GameButton>& button);
    void HandleUnexpetedClicks();
    void CancelLastPrediction();
    void ClearWorkCompound(StepResult result);

    int debugCount = 0;
    PredictedCompound::Recipes recipes;  ///< The first decides whether a tray slot is reserved.
    std::vector<Ref<IngredientButton>> myButtons;
    std::vector<std::shared_ptr<PredictedCompound>> predictedCompounds;  ///< Oldest first.
    std::shared_ptr<PredictedCompound> currentWorkCompound;              ///< The one that the hero has begun.
};
