#pragma once

#include "game/flow/steps/world_map_scheduler.h"

/// Plays the win of the first level whose result has not been shown yet.
class LevelSuccessAnimationWorldMapStep : public WorldMapStep {
public:
    Routine Run(Ref<WorldMapScheduler> scheduler) override;
};

/// Unlocks the first unplayed level that follows a finished one.
class UnlockNextLevelWorldMapStep : public WorldMapStep {
public:
    Routine Run(Ref<WorldMapScheduler> scheduler) override;
};
