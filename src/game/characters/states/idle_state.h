#pragma once

#include "game/characters/states/character_state.h"

/// Stands and faces the viewer until the next order.
class IdleState : public CharacterState {
public:
    void begin() override;
    bool IsInteruptible() const override { return true; }
    void OnSelected() override {}
    void OnDeselected() override {}
};
