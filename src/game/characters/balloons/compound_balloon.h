#pragma once

#include "framework/core/events/event_payloads.h"
#include "game/characters/balloons/balloon.h"

namespace engine {
class Image;
}

/// Shows each ingredient merging into the compound that the hero assembles.
class CompoundBalloon : public Balloon {
public:
    static void Describe(Type<CompoundBalloon>& type);

    bool HideInMissions() const override { return true; }
    void ChangeBalloonDisplayedSprite(Ref<Sprite> sprite) override;
    void SetForStep(const CompoundRecipeStep& step, bool isFirstStep);
    /// It closes itself after this one.
    void SetForFinalStep(const CompoundRecipeStep& step);

private:
    void Show(Ref<Sprite> soFar, const CompoundRecipeStep& step);

    Ref<Image> leftImage;
    Ref<Image> rightImage;
    Ref<Image> resultImage;
    Ref<Animator> compoundAnimator;
    Ref<Sprite> currentStepSprite;
};

/// On the state of a compound's last merge: closes the balloon when that is nearly over.
class CompoundFinishedState : public StateBehaviour {
public:
    void OnStateUpdate(const Ref<Animator>& animator, const AnimatorStateInfo& state) override;

    Ref<Balloon> parentBalloon;

private:
    bool hasClosed = false;
};
