#pragma once

#include "framework/core/components/qxf_component.h"
#include "game/floor/buttons/ingredient_button.h"

/// Owns the ingredient buttons from which some compounds are made.
class CompoundAssembler : public QXFComponent {
public:
    static void Describe(Type<CompoundAssembler>& type);

    bool IsForMe(const Ref<IngredientButton>& button) const;
    bool HeroWantsToWorkOnIngredient(const Ref<IngredientButton>& button) const {
        return button && IsForMe(button);
    }

private:
    std::vector<Ref<IngredientButton>> myButtons;
};
