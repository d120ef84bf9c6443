#include "game/guidance/tutorial/tutorial_routines.h"

#include "engine/data/describe.h"
#include "framework/core/events/game_event_system.h"
#include "game/guidance/tutorial/ftue_actions.h"

void TutorialRoutines::Describe(Type<TutorialRoutines>& /*type*/) {}
REGISTER_TYPE(TutorialRoutines);

RoutineHandle TutorialRoutines::Start(Routine routine) {
    const Ref<TutorialRoutines> host = Instance();
    return host ? host->StartRoutine(std::move(routine)) : RoutineHandle();
}

void TutorialRoutines::OnCreate() {
    AutoSingleton::OnCreate();
    // A step whose pop-up went with its level would leave the inputs off for good.
    GameEventSystem::Context(this)->onClearLevel.AddListener(&FTUE_InputsActivation::GiveBackAll);
}

void TutorialRoutines::OnDestroy() {
    GameEventSystem::UnregisterFromAllEvents(this);
    AutoSingleton::OnDestroy();
}
