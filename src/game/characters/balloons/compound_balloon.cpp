/*
 * Shows a compound as a run of merges: the result so far on the left, the new ingredient on the
 * right, and what they make. Each step leaves its result sprite for the left side of the next, so
 * steps must come in recipe order, the first one flagged. The last merge's animator state then
 * closes the balloon.
 */
#include "game/characters/balloons/compound_balloon.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/ui/image.h"
#include "framework/services/audio/sfx_singleton_player.h"
#include "game/floor/buttons/game_button.h"
#include "game/floor/compounds/compound_recipe.h"
#include "game/flow/parameters/sound_parameters.h"

void CompoundBalloon::Describe(Type<CompoundBalloon>& type) {
    type.Field("leftImage", &CompoundBalloon::leftImage);
    type.Field("rightImage", &CompoundBalloon::rightImage);
    type.Field("resultImage", &CompoundBalloon::resultImage);
    type.Field("compoundAnimator", &CompoundBalloon::compoundAnimator);
}
REGISTER_TYPE(CompoundBalloon);
REGISTER_TYPE(CompoundFinishedState);

void CompoundBalloon::ChangeBalloonDisplayedSprite(Ref<Sprite> sprite) {
    resultImage->SetSprite(std::move(sprite));
}

// `soFar` is taken by value, so a caller can pass `currentStepSprite` although it is overwritten
// below. After a step that made A, a step that makes B shows A on the left and leaves B.
void CompoundBalloon::Show(Ref<Sprite> soFar, const CompoundRecipeStep& step) {
    leftImage->SetSprite(std::move(soFar));
    rightImage->SetSprite(step.button.As<GameButton>()->GetSprite());
    resultImage->SetSprite(step.balloonSprite);
    currentStepSprite = step.balloonSprite;
}

void CompoundBalloon::SetForStep(const CompoundRecipeStep& step, bool isFirstStep) {
    // The first step has no earlier result, so its own sprite also stands on the left.
    Show(isFirstStep ? step.balloonSprite : currentStepSprite, step);
    if (!isFirstStep) {
        compoundAnimator->SetTrigger("MergeStep");
        return;
    }
    // Links the closing state to this balloon before the final merge can play; a state without a
    // parent closes nothing.
    for (const auto& lastMerge : compoundAnimator->Behaviours<CompoundFinishedState>()) {
        lastMerge->parentBalloon = this;
    }
    const SoundParameters& sounds = *SoundParameters::Instance();
    SFXSingletonPlayer::StaticPlay(sounds.compoundPopsSFX, sounds.compoundAMG);
}

void CompoundBalloon::SetForFinalStep(const CompoundRecipeStep& step) {
    Show(currentStepSprite, step);
    compoundAnimator->SetTrigger("MergeFinal");
}

void CompoundFinishedState::OnStateUpdate(const Ref<Animator>&, const AnimatorStateInfo& state) {
    constexpr float kNearlyOver = 0.9f;
    // A state that lasts 2 seconds closes the balloon at 1.8. The exchange stands last so that the
    // flag is set only when `Close` follows, and later updates do not close again.
    if (state.normalizedTime >= kNearlyOver && parentBalloon && !std::exchange(hasClosed, true)) {
        parentBalloon->Close();
    }
}
