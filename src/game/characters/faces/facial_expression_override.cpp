/*
 * Looks up the character when enabled and hands it the settings of the chosen expression, as the
 * described method does on request.
 */
#include "game/characters/faces/facial_expression_override.h"

#include "engine/data/describe.h"
#include "game/characters/character.h"

void FacialExpressionOverride::Describe(Type<FacialExpressionOverride>& type) {
    type.Field("facialExpression", &FacialExpressionOverride::facialExpression);
    type.Method("ChangeExpression", &FacialExpressionOverride::ChangeExpression);
}
REGISTER_TYPE(FacialExpressionOverride);

void FacialExpressionOverride::ChangeExpression(const Ref<FacialExpression>& expression) {
    if (character && expression) {
        character->SetCurrentFacialExpressionSettings(expression->settings);
    }
}

void FacialExpressionOverride::OnEnable() {
    character = Find<Character>();
    if (!character) {
        LogWarning("FacialExpressionOverride component cannot find a Character component");
    }
    // Has to follow the lookup, since the call does nothing without a character; an unset
    // expression also leaves the face alone.
    ChangeExpression(facialExpression);
}
