#include "game/characters/balloons/tutorial_balloon.h"

#include "engine/core/time.h"
#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "engine/scene/rect_transform.h"
#include "engine/timeline/timeline_director.h"
#include "engine/ui/canvas.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/saves/saved_values.h"
#include "game/cinematics/director/cine_director_controller.h"

void TutorialBalloon::Describe(Type<TutorialBalloon>& type) {
    type.Field("textOffset", &TutorialBalloon::textOffset);
    type.Field("timelineAsset", &TutorialBalloon::timelineAsset);
    type.Method("OnYesButtonPressed", &TutorialBalloon::OnYesButtonPressed);
    type.Method("OnNoButtonPressed", &TutorialBalloon::OnNoButtonPressed);
}
REGISTER_TYPE(TutorialBalloon);

void TutorialHintBalloon::Describe(Type<TutorialHintBalloon>& type) {
    type.Field("hintButtonName", &TutorialHintBalloon::hintButtonName);
}
REGISTER_TYPE(TutorialHintBalloon);

namespace {

/// Saved under the offered timeline's name, with "_answered".
PlayerData::ProfileBool Answered(const Timeline& offered) {
    return {offered.Name() + "_answered", false};
}

/// Whether the answer was yes, under the offered timeline's name with "_taken".
PlayerData::ProfileBool Taken(const Timeline& offered) {
    return {offered.Name() + "_taken", false};
}

/// `point`, moved by less than a pixel so that it falls on a whole pixel of the screen: the pinned answers'
/// edges and letters are drawn crisp, and at the same place whatever moment of the sway they were pinned at.
Vector3 OnWholePixel(const Canvas& canvas, Vector3 point) {
    const Ref<Camera> view = canvas.ViewCamera();
    if (!view) {
        return {glm::round(Vector2(point)), point.z};
    }
    const Vector3 screen = view->WorldToScreen(point);
    return view->ScreenToWorld({glm::round(Vector2(screen)), screen.z});
}

}  // namespace

bool TutorialBalloon::WasAnswered(const Ref<Timeline>& offered) {
    return offered && Answered(*offered).Value();
}

bool TutorialBalloon::WasTaken(const Ref<Timeline>& offered) {
    return offered && Taken(*offered).Value();
}

void TutorialBalloon::KeepAnswer() {
    answered = true;
    if (timelineAsset) {
        Answered(*timelineAsset).SetValue(true);
    }
}

void TutorialBalloon::OnEnable() {
    ScheduleFit();
    zPosition = zPositionEnum::overCharacter;
    // The balloon hangs over Yaya in the room, where the camera may still be zooming: the answers come once
    // it stands still, so that they are tapped where they are first seen.
    ShowAnswers(false);
    pinnedAt.reset();
    stillAt.reset();
    stillFor = 0;
    GameEventSystem::Events().tutorialBalloonOpened.Invoke();
}

void TutorialBalloon::ShowAnswers(bool shown) {
    answersShown = shown;
    for (const char* name : {"Bubble/Yes", "Bubble/No"}) {
        if (const Ref<Transform> answer = GetTransform()->FindChild(name)) {
            answer->Owner()->SetActive(shown);
        }
    }
}

std::pair<Vector2, Vector2> TutorialBalloon::SeenBubble() const {
    const Ref<Canvas> canvas = parentCanvas ? parentCanvas : Canvas::Of(*Owner());
    const Ref<Transform> shape = GetTransform()->FindChild("Bubble");
    const Ref<RectTransform> bubble = shape ? shape->Owner()->GetRect() : nullptr;
    if (!canvas || !bubble) {
        return {};
    }
    const Rect local = bubble->LocalRect();
    return {canvas->WorldToScreen(bubble->ToWorld({local.Min(), 0})),
            canvas->WorldToScreen(bubble->ToWorld({local.Max(), 0}))};
}

void TutorialBalloon::OnLateUpdate() {
    constexpr float kStillSeconds = 0.2f;
    constexpr float kStillPixels = 2;
    DialogBalloon::OnLateUpdate();
    if (pinnedAt && parentCanvas) {
        // Yaya's idle sway would carry the shown answers a pixel or so to and fro under the finger.
        parentCanvas->GetTransform()->SetPosition(*pinnedAt);
    }
    if (answersShown || answered) {
        return;
    }
    // Measured from where it came to rest, so that the slow end of an ease still counts as a move.
    const std::pair<Vector2, Vector2> seen = SeenBubble();
    if (!stillAt || Distance(seen.first, stillAt->first) > kStillPixels ||
        Distance(seen.second, stillAt->second) > kStillPixels) {
        stillAt = seen;
        stillFor = 0;
        return;
    }
    stillFor += Time::UnscaledDelta();
    if (stillFor >= kStillSeconds) {
        ShowAnswers(true);
        if (parentCanvas) {
            pinnedAt = OnWholePixel(*parentCanvas, parentCanvas->GetTransform()->Position());
        }
    }
}

void TutorialBalloon::Close() {
    GameEventSystem::Events().tutorialBalloonClosed.Invoke();
    DialogBalloon::Close();
}

void TutorialBalloon::OnYesButtonPressed() {
    constexpr double kTutorialStart = 0.15;  // Seconds.
    if (answered) {
        return;
    }
    KeepAnswer();
    if (timelineAsset) {
        Taken(*timelineAsset).SetValue(true);
    }
    const Ref<CineDirectorController> controller = CineDirectorController::Instance();
    const Ref<TimelineDirector> director = controller->Director();
    director->Stop();
    director->SetTimeline(timelineAsset);
    controller->RebindTracks();
    director->SetTime(kTutorialStart);
    director->Play();
    GameEventSystem::Events().dialogSkipped.Invoke();
    GameEventSystem::Events().tutorialStarted.Invoke();
}

void TutorialBalloon::OnNoButtonPressed() {
    if (answered) {
        return;
    }
    KeepAnswer();
    GameEventSystem::Events().dialogSkipped.Invoke();
    GameEventSystem::Events().tutorialNotStarted.Invoke();
}

void TutorialHintBalloon::OnEnable() {
    DialogBalloon::OnEnable();
    // Its line waits for the tap on the hinted button alone: from its first frame on, a tap elsewhere must
    // not pass it, as it would while the balloon is still opening.
    GameEventSystem::Events().tutorialBalloonOpened.Invoke();
}

void TutorialHintBalloon::OnOpened() {
    DialogBalloon::OnOpened();
    GameEventSystem::Events().tutorialBalloonOpened.Invoke();
    GameEventSystem::Events().tutorialHintBalloonOpened.Invoke(hintButtonName);
}

void TutorialHintBalloon::Close() {
    DialogBalloon::Close();
    GameEventSystem::Events().tutorialBalloonClosed.Invoke();
}
