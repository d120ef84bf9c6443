/*
 * Runs a balloon's life through its animator: Init fires the opening trigger, OnOpened releases
 * the waiting callbacks, Close fires the closing trigger, and leaving the closing state destroys
 * balloon and canvas. Alongside, balloons that hide in missions have their alpha scaled by a
 * factor that the mission events switch between 0 and 1.
 */
#include "game/characters/balloons/balloon.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/ui/canvas.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/pointer/pointable.h"
#include "game/flow/scheduling/level_scheduler.h"

REGISTER_ENUM(Balloon::zPositionEnum, overCharacter, onCamera);

void Balloon::Describe(Type<Balloon>& type) {
    type.Field("pointable", &Balloon::pointable);
    type.Field("wobbles", &Balloon::wobbles);
    type.Field("zPosition", &Balloon::zPosition);
    type.Method("OnOpened", &Balloon::OnOpened);
    type.Method("Close", &Balloon::Close);
}
REGISTER_TYPE(Balloon);
REGISTER_TYPE(BalloonDestroyedState);

const Ref<Animator>& Balloon::BalloonAnimator() {
    if (!_balloonAnimator) {
        _balloonAnimator = Find<Animator>();
    }
    return _balloonAnimator;
}

Routine Balloon::Init() {
    _canvasGroup = Find<CanvasGroup>();
    if (HideInMissions()) {
        const auto events = GameEventSystem::Context(this);
        events->missionStarted.AddListener({this, &Balloon::OnMissionStarted});
        events->missionFinished.AddListener({this, &Balloon::OnMissionFinished});
    }
    // A balloon made during a mission has missed the start event, so the present state is asked
    // for here.
    missionAlpha = LevelScheduler::IsInMission() ? 0 : 1;
    if (BalloonAnimator()) {
        // The closing states learn their balloon before the first trigger is set; without it
        // OnStateExit would destroy nothing.
        for (const auto& closing : _balloonAnimator->Behaviours<BalloonDestroyedState>()) {
            closing->parentBalloon = this;
        }
        _balloonAnimator->SetTrigger(wobbles ? "OpenWobble" : "Open");
    }
    return QXFComponent::Init();
}

// The animator writes the alpha afresh in every frame.
void Balloon::OnLateUpdate() {
    if (HideInMissions() && _canvasGroup) {
        // Multiplying keeps the animator's fades: 0.5 stays 0.5 outside a mission and becomes 0
        // within one.
        _canvasGroup->SetAlpha(_canvasGroup->Alpha() * missionAlpha);
    }
}

void Balloon::OnDestroy() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void Balloon::ActivatePointable() const {
    if (pointable) {
        pointable->ActivateUIPointable(parentCanvas->GetTransform()->Position(), true);
    }
}

void Balloon::SetOpenCallback(Action<> callback) {
    if (hasBeenOpened) {
        callback();
    } else {
        onOpened.AddListener(callback);
    }
}

void Balloon::OnOpened() {
    // Set before the callbacks run, so that one registered from inside a callback is called at
    // once and not left waiting.
    hasBeenOpened = true;
    // The list is emptied before it is invoked, so a second call of OnOpened does not run the same
    // callbacks again.
    std::exchange(onOpened, {}).Invoke();
}

void Balloon::Close() {
    closing = true;
    if (BalloonAnimator() && _balloonAnimator->HasParameter("Close")) {
        _balloonAnimator->SetTrigger("Close");
    } else {
        LogError(Name() + " has no animator or no Close Trigger in it");
        Destroy(Owner());
    }
}

void Balloon::DestroyBalloonAndCanvas() {
    Destroy(Owner());
    if (parentCanvas) {
        Destroy(parentCanvas->Owner());
    }
}

void BalloonDestroyedState::OnStateExit(const Ref<Animator>&, const AnimatorStateInfo&) {
    if (parentBalloon) {
        parentBalloon->DestroyBalloonAndCanvas();
    }
}
