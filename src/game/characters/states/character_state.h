#pragma once

#include "game/characters/character_behaviour.h"

/// The base of every figure's states.
class CharacterState : public SKComponentState<CharacterBehaviour> {
public:
    void begin() override { timeInState = 0; }
    void update(float dt) override { timeInState += dt * 1000; }
    bool ShouldUpdate() override;

    virtual void OnSelected() = 0;
    virtual void OnDeselected() = 0;
    /// Whether it is updated while a cinematic plays.
    virtual bool updateInStory() const { return false; }

    float timeInState = 0;  ///< Milliseconds of the figure's tick.
};
