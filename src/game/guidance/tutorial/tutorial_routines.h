#pragma once

#include "framework/core/components/singleton.h"

/// Hosts the runs of the tutorial's action lists. It is kept across scene loads, since a run may span one:
/// a run that died with a load would leave the inputs off.
class TutorialRoutines : public AutoSingleton<TutorialRoutines> {
public:
    static void Describe(Type<TutorialRoutines>& type);

    static RoutineHandle Start(Routine routine);

protected:
    void OnCreate() override;
    void OnDestroy() override;
};
