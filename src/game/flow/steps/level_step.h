#pragma once

#include "framework/core/prelude.h"

class Level;
class LevelScheduler;

/// One stage of a level. Step lists name the classes, and each run makes its own steps.
class LevelStep : public Tracked {
public:
    using TypeList = std::vector<const TypeInfo*>;

    /// Finds every kind of step that can be made, sorted by name.
    static void GetAvailableSteps(std::function<void(const TypeList&)> onFinished);

    virtual Routine Run(Ref<LevelScheduler> scheduler, Ref<Level> level) = 0;
    /// Whether the player is playing during it.
    virtual bool IsGamePlay() const { return false; }

private:
    static inline TypeList availableSteps;
};

/// A step that must listen from the start of the run, before its turn has come.
class LevelStepWithResources : public LevelStep {
public:
    virtual void Allocate(const Ref<LevelScheduler>& scheduler, const Ref<Level>& level) = 0;
    /// Not called when the run is stopped from outside.
    virtual void Dispose() {}
};
