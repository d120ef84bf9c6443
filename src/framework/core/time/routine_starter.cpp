/*
 * Runs a routine on a scene object created for it, wrapped in a second routine that destroys the
 * object afterwards.
 */
#include "framework/core/time/routine_starter.h"

#include "engine/data/describe.h"

REGISTER_TYPE(RoutineStarter);

Ref<RoutineStarter> RoutineStarter::Start(Routine routine) {
    const auto starter = SceneObject::Create("RoutineStarter")->Add<RoutineStarter>();
    starter->StartInternal(std::move(routine));
    return starter;
}

void RoutineStarter::StartInternal(Routine routine) {
    StartRoutine(MasterRoutine(std::move(routine)));
}

// Taken by value, the routine lives in this coroutine's frame while it is suspended.
Routine RoutineStarter::MasterRoutine(Routine routine) {
    co_await std::move(routine);
    Destroy(Owner());
}
