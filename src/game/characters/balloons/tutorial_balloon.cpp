#include "game/characters/balloons/tutorial_balloon.h"

#include "engine/data/describe.h"
#include "engine/timeline/timeline_director.h"
#include "framework/core/events/game_event_system.h"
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
    GameEventSystem::Events().dialogSkipped.Invoke();
    GameEventSystem::Events().tutorialNotStarted.Invoke();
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
