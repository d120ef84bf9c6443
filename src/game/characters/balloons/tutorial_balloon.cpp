#include "game/characters/balloons/tutorial_balloon.h"

#include "engine/data/describe.h"
#include "engine/timeline/timeline_director.h"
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
    GameEventSystem::Events().tutorialBalloonOpened.Invoke();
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
