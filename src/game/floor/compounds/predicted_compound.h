#pragma once

#include "game/floor/compounds/compound_recipe.h"
#include "game/floor/tray/inventory.h"

/// A compound as far as the player has tapped it, which is ahead of the hero. It holds the tray slot and the
/// units of stock that those taps have claimed.
class PredictedCompound {
public:
    using Recipes = std::vector<std::shared_ptr<CompoundRecipe>>;
    enum class predictionCompoundStepResult {
        notExpected,
        completed,
        awaiting,
        interrupted,
        nextstep,
        inprogress
    };

    /// Reserves a tray slot if the first recipe yields something to carry or cook.
    PredictedCompound(std::string name, Ref<CompoundAssembler> assembler, Recipes recipes);

    /// Takes a tap.
    void ContinueRecipePredictionWith(const Ref<IngredientButton>& button);
    /// Takes the hero's finished work.
    predictionCompoundStepResult WorkOnPredictedCompound(const Ref<IngredientButton>& button);
    /// Cancels it, and frees its slot unless the last tap has left that to the product.
    void ClearReservation();
    /// For a compound that will not be finished: frees its slot, and the units tapped but not yet worked.
    void GiveBackClaims();
    void GiveBackWorkedUnits() const;

    /// How many steps the hero has finished; -1 when no recipe fits.
    int WorkStep() const { return acceptableRecipes.empty() ? -1 : acceptableRecipes[0]->currentStep; }
    /// Whether all its steps have been tapped.
    bool WillBeOnLastStep() const;
    bool WillContinueRecipe() const {
        return !cancelled && !acceptableRecipes.empty() && !WillBeOnLastStep();
    }
    bool WillExpectIngredient(const Ref<IngredientButton>& button) const;
    bool IsExpectingIngredient(const Ref<IngredientButton>& button) const;
    bool RecipeIsComplete() const { return acceptableRecipes.at(0)->IsOnLastStep(); }
    int AcceptableRecipesCount() const { return static_cast<int>(acceptableRecipes.size()); }
    const Recipes& GetAcceptableRecipes() const { return acceptableRecipes; }
    std::string ToString() const;

    int predictionStep = 0;  ///< Taps so far.

private:
    using Reservation = std::shared_ptr<Inventory::CompoundReservation>;

    static void Release(const Reservation& reservation);
    void FollowWithReservation(const std::shared_ptr<CompoundRecipe>& recipe);
    void AnnounceWork() const;
    void Consume(const Ref<IngredientButton>& button);

    std::string name;
    Recipes acceptableRecipes;  ///< The assembler's own, as far as they fit the taps.
    Reservation inventoryReservation;
    Reservation finishedReservation;  ///< Once all is tapped: the slot that waits for the product.
    std::vector<Ref<IngredientButton>> claimedUnits;
    bool cancelled = false;
    Ref<CompoundAssembler> parentAssembler;
};
