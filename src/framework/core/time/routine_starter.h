#pragma once

#include "framework/core/prelude.h"

/// A throw-away host for the routine of something that is no component. It belongs to the active scene, so a
/// change of scene ends the routine.
class RoutineStarter : public Component {
public:
    /// The host destroys itself when the routine is over. To stop it sooner, destroy the host's object.
    static Ref<RoutineStarter> Start(Routine routine);
    void StartInternal(Routine routine);

private:
    Routine MasterRoutine(Routine routine);
};
