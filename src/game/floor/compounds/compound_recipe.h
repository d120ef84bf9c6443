#pragma once

#include "framework/core/events/event_payloads.h"

namespace engine {
class Sprite;
}

class CookingItem;

/// One ingredient of a compound's recipe.
class nested::Step : public Tracked {
public:
    static void Describe(Type<Step>& type);

    Ref<IngredientButton> button;
    Ref<Sprite> balloonSprite;  ///< The compound once this ingredient is in.
};

/// The ingredients of a compound in order, what they make, and how far the hero has got with it.
class CompoundRecipe {
public:
    using Step = nested::Step;
    enum class eCompoundResult { loot, cook, restock };
    enum class AddResult { NextStep, Error, Completed };

    static void Describe(Type<CompoundRecipe>& type);

    /// The first or the last for an index out of range.
    const std::shared_ptr<Step>& GetStep(int index) const { return steps.at(Clamp(index, 0, LastIndex())); }
    const std::shared_ptr<Step>& GetLastStep() const { return GetStep(LastIndex()); }
    bool IsLastStep(int index) const { return index == LastIndex(); }
    bool IsOnLastStep() const { return IsLastStep(currentStep); }
    bool OwnStep(const std::shared_ptr<Step>& step) const { return std::ranges::count(steps, step) > 0; }
    bool ExpectingIngredient(const Ref<IngredientButton>& button, int step) const;
    bool ExpectingIngredient(const Ref<IngredientButton>& button) const {
        return ExpectingIngredient(button, currentStep);
    }
    bool WillLoot() const { return resultType != eCompoundResult::restock; }
    /// Null for a restock.
    std::shared_ptr<LootObject> GetLoot() const;

    /// Takes the hero's finished work. A result that is refused is a mistake, which it raises itself.
    AddResult AddIngredient(const Ref<IngredientButton>& button);
    void Reset() { currentStep = 0; }

    std::string name;
    std::vector<std::shared_ptr<Step>> steps;
    eCompoundResult resultType = eCompoundResult::loot;
    std::shared_ptr<LootObject> lootResult;
    std::shared_ptr<CookingItem> cookResult;
    std::shared_ptr<Restock> restockResult;
    int currentStep = 0;  ///< Steps that the hero has finished.

private:
    int LastIndex() const { return static_cast<int>(steps.size()) - 1; }
    bool DeliverResult(const Ref<IngredientButton>& button) const;
};
