/*
 * Drives an element that is found by keeping it inside an area: a short hold, then a fill, then a
 * blink that validates it for good. OnUpdate asks CheckIfContains each frame and either advances
 * these stages or reverses the fill. Init must run first, since nothing advances until `hasInit`
 * is set. Subclasses change the test and what a find does by overriding the virtual steps.
 */
#include "game/investigation/minigames/shared/minigame_element_to_find_and_fill.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/tween/look_tweens.h"
#include "engine/ui/image.h"

void Minigame_ElementToFindAndFill::Describe(Type<Minigame_ElementToFindAndFill>& type) {
    type.Field("containingRect", &Minigame_ElementToFindAndFill::containingRect);
    type.Field("fillImage", &Minigame_ElementToFindAndFill::fillImage);
    type.Field("fillTime", &Minigame_ElementToFindAndFill::fillTime);
    type.Field("staysAfterCompletion", &Minigame_ElementToFindAndFill::staysAfterCompletion);
    type.Field("timeBeforeFillMax", &Minigame_ElementToFindAndFill::timeBeforeFillMax);
    type.Method("OnAnimationFinished", &Minigame_ElementToFindAndFill::OnAnimationFinished);
}
REGISTER_TYPE(Minigame_ElementToFindAndFill);

void Minigame_ElementToFindAndFill::Init(const Ref<MiniGameWindow>& /*window*/) {
    rect = GetRect();
    animator = Find<Animator>();
    hasInit = true;
    timeBeforeFill = timeBeforeFillMax;
}

float Minigame_ElementToFindAndFill::FillAmount() const {
    return fillImage ? fillImage->FillAmount() : 0.f;
}

void Minigame_ElementToFindAndFill::OnUpdate() {
    if (!hasInit || validated) {
        return;
    }
    if (CheckIfContains()) {
        // Once spotted, the fill runs on its own tween, so Fill is not restarted each frame.
        if (!isSpotted) {
            // The hold ends when the time drops below zero, so even a hold of 0 spends one frame
            // here before filling starts.
            if (timeBeforeFill >= 0) {
                ChronoBeforeFill();
            } else {
                Fill();
            }
        }
    } else {
        if (chronoHasBegun) {
            StopChrono();
        }
        if (isSpotted) {
            ResetImage();
        }
    }
}

void Minigame_ElementToFindAndFill::OnDisable() {
    if (hasInit) {
        ResetImage();
    }
}

void Minigame_ElementToFindAndFill::ChronoBeforeFill() {
    chronoHasBegun = true;
    timeBeforeFill -= Time::Delta();
}

// Only the flag is cleared: time already held stays deducted from `timeBeforeFill`.
void Minigame_ElementToFindAndFill::StopChrono() {
    chronoHasBegun = false;
}

void Minigame_ElementToFindAndFill::Fill() {
    if (validated) {
        return;
    }
    isSpotted = true;
    if (!fillImage) {
        Blink();
        return;
    }
    KillTweens(fillImage);
    // The time is scaled by what is left, so the speed stays constant: with a `fillTime` of 2 and
    // a quarter filled, the rest takes 1.5 seconds. The callback reaches an overridden Blink.
    TweenFill(fillImage, 1.f, fillTime * (1 - fillImage->FillAmount()))
        .WithEase(Ease::Linear)
        .OnComplete({this, &Minigame_ElementToFindAndFill::Blink});
}

void Minigame_ElementToFindAndFill::Blink() {
    // From here on OnUpdate, Fill and ResetImage all return early, so a find cannot be undone.
    validated = true;
    if (animator) {
        animator->SetTrigger(staysAfterCompletion ? anim_Blink : anim_BlinkDisappear);
    }
}

void Minigame_ElementToFindAndFill::OnAnimationFinished() {
    if (!staysAfterCompletion) {
        Destroy(Owner());
    }
}

void Minigame_ElementToFindAndFill::ResetImage() {
    if (!hasInit || validated) {
        return;
    }
    isSpotted = false;
    if (!fillImage) {
        RestoreHold();
        return;
    }
    KillTweens(fillImage);
    TweenFill(fillImage, 0.f, fillTime * fillImage->FillAmount())
        .WithEase(Ease::Linear)
        .OnComplete({this, &Minigame_ElementToFindAndFill::RestoreHold});
}
