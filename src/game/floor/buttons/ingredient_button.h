#pragma once

#include "game/floor/buttons/item_button.h"

class CompoundAssembler;

/// One step of recipes. Its assembler predicts and consumes.
class IngredientButton : public ItemButton {
public:
    static void Describe(Type<IngredientButton>& type);

    void OnClicked() override;
    Orders CreateStateParams() override;
    bool CanHeroWorkOnButton(const Ref<Hero>& hero) override;

    Ref<CompoundAssembler> parentAssembler;
};
