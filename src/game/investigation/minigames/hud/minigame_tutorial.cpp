/*
 * Explains a minigame to the player and moves a cursor point. MinigameTutorial fills a panel with
 * text, hint overlays and a figure that plays a list of animations in turn.
 * MinigameAdditionalTutorial is a hint that fades out on request and returns after a pause, unless
 * it has been disabled for good. MiniGameCursor has no update of its own: its owner sets a target
 * and calls Update with the frame time.
 */
#include "game/investigation/minigames/hud/minigame_tutorial.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/input/input.h"
#include "engine/tween/look_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "framework/services/localization/localization.h"
#include "game/characters/character.h"
#include "game/characters/faces/facial_expression.h"
#include "game/investigation/minigames/mini_game_window.h"

void MinigameTutorial::MinigameTutorialInfo::Describe(Type<MinigameTutorialInfo>& type) {
    type.Field("text", &MinigameTutorialInfo::text).Annotate(LocalizedTextAttribute{});
    type.Field("character", &MinigameTutorialInfo::character);
    type.Field("animations", &MinigameTutorialInfo::animations);
    type.Field("facialExpression", &MinigameTutorialInfo::facialExpression);
    type.Field("moveMouthDuration", &MinigameTutorialInfo::moveMouthDuration);
    type.Field("characterPosition", &MinigameTutorialInfo::characterPosition);
    type.Field("characterRotation", &MinigameTutorialInfo::characterRotation);
    type.Field("additionalTutorials", &MinigameTutorialInfo::additionalTutorials);
}
REGISTER_TYPE(MinigameTutorial::MinigameTutorialInfo);

void MinigameTutorial::Describe(Type<MinigameTutorial>& type) {
    type.Field("message", &MinigameTutorial::message);
    type.Field("characterParent", &MinigameTutorial::characterParent);
}
REGISTER_TYPE(MinigameTutorial);

void MinigameTutorial::Init(const MinigameTutorialInfo& info, bool mouseAndFingersControls,
                            const Ref<MiniGameWindow>& /*window*/) {
    // The mouse text is used only if the game has such controls and there is no touch: "drag"
    // becomes "drag_PC".
    const std::string key = mouseAndFingersControls && !Input::HasTouch() ? info.text + "_PC" : info.text;
    if (message) {
        message->SetText(Localization::Localize(key));
    }
    // Placed before the return below, so a tutorial without a figure still gets its overlays.
    for (const Ref<SceneObject>& overlay : info.additionalTutorials) {
        if (overlay) {
            Instantiate(overlay, GetTransform());
        }
    }
    if (!info.character || !characterParent) {
        return;
    }
    const Ref<Character> figure = Instantiate(info.character, characterParent);
    const Ref<Transform> placed = figure->GetTransform();
    placed->SetLocalEuler(info.characterRotation);
    placed->SetLocalPosition(info.characterPosition);
    placed->SetLocalScale(Vector3(1));
    if (info.facialExpression) {
        figure->BlendInFacialExpression(info.facialExpression);
    }
    figure->EnableMouthMovement(info.moveMouthDuration);
    figure->ShowOutline(false);
    figure->AnimateInMinigames = true;
    if (!info.animations.empty()) {
        StartRoutine(PlayAnimations(figure, info.animations));
    }
}

// Takes both arguments by value because the routine outlives the call to Init, and a reference
// into `info` might not last that long.
Routine MinigameTutorial::PlayAnimations(Ref<Character> figure, std::vector<TimedAnimation> animations) {
    for (TimedAnimation& animation : animations) {
        // Tested before each animation, as the figure may have gone during the wait.
        if (!figure) {
            co_return;
        }
        animation.StartPlayOn(figure);
        // The cast comes before the division so that 1500 gives 1.5 seconds, not 1.
        co_await Seconds(static_cast<float>(animation.duration) / 1000.f);
    }
}

void MinigameAdditionalTutorial::Describe(Type<MinigameAdditionalTutorial>& type) {
    type.Field("reapparitionTime", &MinigameAdditionalTutorial::reapparitionTime);
    type.Field("canvasGroup", &MinigameAdditionalTutorial::canvasGroup);
    type.Field("animator", &MinigameAdditionalTutorial::animator);
    type.Field("forceFirstAnimation", &MinigameAdditionalTutorial::forceFirstAnimation);
    type.Method("StartFadeOut", &MinigameAdditionalTutorial::StartFadeOut);
    // CompletelyDisable is overloaded, so a cast picks each version, and each gets a name of its
    // own.
    type.Method("CompletelyDisable", static_cast<void (MinigameAdditionalTutorial::*)()>(
                                         &MinigameAdditionalTutorial::CompletelyDisable));
    type.Method("CompletelyDisableFor", static_cast<void (MinigameAdditionalTutorial::*)(Ref<MiniGame>)>(
                                            &MinigameAdditionalTutorial::CompletelyDisable));
}
REGISTER_TYPE(MinigameAdditionalTutorial);

void MinigameAdditionalTutorial::OnCreate() {
    if (!animator) {
        animator = FindInChildren<Animator>(Search::All);
    }
    if (!canvasGroup) {
        canvasGroup = Find<CanvasGroup>();
    }
    // The length of the first clip becomes the time that FadeOut must wait. Without the flag, or
    // without a clip, there is no wait.
    if (forceFirstAnimation && animator) {
        const std::vector<WeightedClip> clips = animator->CurrentClips();
        animationTime = clips.empty() || !clips.front().clip ? 0 : clips.front().clip->Length();
    }
}

void MinigameAdditionalTutorial::OnUpdate() {
    if (animationTime > 0) {
        animationTime -= Time::Delta();
    }
}

// Replaces a fade or pause that is still running, so each call starts the pause afresh. With a
// pause of 5 seconds, calls at 0 and 3 seconds bring the hint back at 8, not at 5.
void MinigameAdditionalTutorial::StartFadeOut() {
    StopAllRoutines();
    StartRoutine(FadeOut());
}

Routine MinigameAdditionalTutorial::FadeOut() {
    while (animationTime > 0) {
        hasWait = true;
        co_await NextFrame();
    }
    if (canvasGroup) {
        // After waiting for the first clip the hint vanishes at once; otherwise it takes half a
        // second.
        TweenAlpha(canvasGroup, 0, hasWait ? 0.f : 0.5f);
    }
    hasWait = false;
    // Ending here is what keeps a disabled hint from coming back.
    if (disabled) {
        co_return;
    }
    co_await Seconds(reapparitionTime);
    FadeIn();
}

void MinigameAdditionalTutorial::FadeIn() {
    if (animator) {
        animator->Restart();
    }
    if (canvasGroup) {
        TweenAlpha(canvasGroup, 1, 0.5f);
    }
}

// Drops what is left of the first clip, so the fade begins now and takes half a second. The
// version without an argument lets the clip play out first.
void MinigameAdditionalTutorial::CompletelyDisable(Ref<MiniGame> /*minigame*/) {
    StopAllRoutines();
    hasWait = false;
    animationTime = 0;
    disabled = true;
    StartFadeOut();
}

void MinigameAdditionalTutorial::CompletelyDisable() {
    disabled = true;
    StartFadeOut();
}

void MiniGameCursor::Describe(Type<MiniGameCursor>& type) {
    type.Field("transform", &MiniGameCursor::transform);
    type.Field("speed", &MiniGameCursor::speed);
}
REGISTER_TYPE(MiniGameCursor);

// Starts with the target at the present position, so Update does not move the point until a target
// is set.
void MiniGameCursor::Init() {
    target = transform->Position();
}

// Keeps the transform's depth, so the point moves only in x and y.
void MiniGameCursor::SetTargetPosition(Vector2 point) {
    target = {point, transform->Position().z};
}

void MiniGameCursor::Update(float deltaTime) {
    const Vector3 now = transform->Position();
    const float distance = Length(target - now);
    // Close enough counts as arrived. This also keeps the division below away from a distance of
    // zero.
    if (distance < 0.01f) {
        return;
    }
    const float step = speed * deltaTime;
    // With a speed of 2 and a frame of 0.1 seconds the step is 0.2: a target 1 unit away is
    // approached by a fifth, and one 0.15 away is reached exactly, without overshoot.
    transform->SetPosition(distance < step ? target : now + (target - now) * (step / distance));
}

// Leaves the target as it was, so a later Update eases from the new place toward it.
void MiniGameCursor::SetDirectPosition(Vector2 point) {
    transform->SetPosition({point, transform->Position().z});
}
