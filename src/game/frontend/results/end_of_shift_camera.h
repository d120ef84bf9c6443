#pragma once

#include "framework/core/prelude.h"
#include "game/characters/animation/timed_animation.h"

namespace engine {
class Animator;
class AnimatorController;
class Camera;
}  // namespace engine
class Character;
class FacialExpression;
class SetupRenderTexture;

/// Shows a copy of the hero cheering or sulking on the result screen, through a camera of its own.
class EndOfShiftCamera : public Component {
public:
    static void Describe(Type<EndOfShiftCamera>& type);

    void SetCharacter();
    void ShowCharacter(bool show);
    void SetCharacterAnimator(int stars);
    /// The score bar has filled.
    void ResultFinished();
    void DestroyCharacter();

protected:
    void OnEnable() override { ShowCharacter(false); }
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    Ref<Character> CopyHero() const;
    Ref<SetupRenderTexture> Portrait() const;
    void MeasureOnFloor(const Character& figure);
    /// Draws the copy as crisply as the floor draws the hero, whatever the screen's size: two texels to each
    /// pixel of the portrait, which the screen's own smoothing does not reach, and the hero's ink line as
    /// many pixels wide as on the floor.
    void FitPortrait();
    float PortraitPixelsPerUnit(float imagePixels) const;
    Ref<Transform> PlacementNode() const;
    Routine PlaceInNextFrame();
    void ResultIdleAnimation();

    Ref<Camera> selfCamera;
    Ref<Transform> characterParent;
    Ref<AnimatorController> endOfShiftAnimatorController;
    bool useClipAnimations = false;
    float clipLength = 0;  ///< Seconds from the result animation to the idle one.
    /// The face that she wears over either pair; her own stays on without one.
    Ref<FacialExpression> victoryExpression;
    Ref<FacialExpression> failExpression;
    TimedAnimation victoryAnimation;
    TimedAnimation victoryIdleAnimation;
    TimedAnimation failAnimation;
    TimedAnimation failIdleAnimation;
    TimedAnimation victoryNotKessaAnimation;
    TimedAnimation victoryIdleNotKessaAnimation;
    TimedAnimation failNotKessaAnimation;
    TimedAnimation failIdleNotKessaAnimation;
    Ref<Character> currentCharacter;
    bool victory = false;
    bool isKessa = false;
    Ref<Animator> heroAnimator;
    TimedAnimation resultAnimation;
    /// Of each of the copy's parts as the floor draws them, in model units, and the figure's scale there.
    std::vector<float> floorOutlines;
    float floorScale = 1;
    Vector2Int fittedTo;  ///< The screen's size in pixels when the portrait was last fitted.
};
