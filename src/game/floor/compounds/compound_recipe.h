#pragma once

#include "framework/core/events/event_payloads.h"

namespace engine {
class Sprite;
}

/// One ingredient of a compound's recipe.
class nested::Step : public Tracked {
public:
    Ref<IngredientButton> button;
    Ref<Sprite> balloonSprite;  ///< The compound once this ingredient is in.
};

/// The ingredients of a compound in order, and what they make.
class CompoundRecipe {
public:
    using Step = nested::Step;
    enum class eCompoundResult { loot, cook, restock };

    /// The first or the last for an index out of range.
    const std::shared_ptr<Step>& GetStep(int index) const { return steps.at(Clamp(index, 0, LastIndex())); }
    bool IsLastStep(int index) const { return index == LastIndex(); }
    /// Null for a restock.
    std::shared_ptr<LootObject> GetLoot() const {
        return resultType == eCompoundResult::loot   ? lootResult
               : resultType == eCompoundResult::cook ? cookResult
                                                     : nullptr;
    }

    std::vector<std::shared_ptr<Step>> steps;
    eCompoundResult resultType = eCompoundResult::loot;
    std::shared_ptr<LootObject> lootResult;
    std::shared_ptr<LootObject> cookResult;

private:
    int LastIndex() const { return static_cast<int>(steps.size()) - 1; }
};
