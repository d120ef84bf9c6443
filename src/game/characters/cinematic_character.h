#pragma once

#include "game/characters/character_behaviour.h"

/// An actor of cinematics, who only stands and walks, on the frame's clock.
class CinematicCharacter : public CharacterBehaviour {
public:
    static void Describe(Type<CinematicCharacter>& type);

    void Tick() override;
    float Speed() const override { return cineSpeed > 0 ? cineSpeed : speed; }
    void OnActionFinished() override;
    Ref<AnimatorController> GetDefaultAnimatorController() override { return {}; }
    void CinematicMoveTo(Vector3 worldPosition, float walkSpeed) override;

protected:
    void OnEnable() override;
    /// Once a shot has placed or moved the figure, it is given the depth of its place.
    void OnLateUpdate() override;
    virtual void OnEmptyQueueAfterActionFinished();

private:
    void StandAtItsDepth();

    uint32_t placedVersion = 0;  ///< Of the transform, when the figure last took its depth.
    float cineSpeed = -1;        ///< World units a second; `speed` counts unless it is above 0.
};
