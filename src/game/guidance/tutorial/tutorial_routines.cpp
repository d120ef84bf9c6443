#include "game/guidance/tutorial/tutorial_routines.h"

#include "engine/data/describe.h"

void TutorialRoutines::Describe(Type<TutorialRoutines>& /*type*/) {}
REGISTER_TYPE(TutorialRoutines);

RoutineHandle TutorialRoutines::Start(Routine routine) {
    const Ref<TutorialRoutines> host = Instance();
    return host ? host->StartRoutine(std::move(routine)) : RoutineHandle();
}
