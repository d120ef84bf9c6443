#pragma once

#include "game/characters/states/character_state.h"

/// Shrugs at an order that could not be carried out, unless another is waiting.
class MistakeState : public CharacterState {
public:
    void begin() override;
    bool IsInteruptible() const override { return true; }
    void OnSelected() override {}
    void OnDeselected() override {}
};
