#pragma once

#include "framework/core/components/singleton.h"
#include "game/flow/steps/step_description.h"

class WorldMapScheduler;

/// One thing that the world map plays when it opens.
class WorldMapStep : public Tracked {
public:
    virtual Routine Run(Ref<WorldMapScheduler> scheduler) = 0;
};

/// The steps of the world map, in order.
class WorldMapStepsContainer : public Asset {
public:
    using StepDescription = ::StepDescription;
    using StepInstances = std::vector<std::shared_ptr<WorldMapStep>>;

    static void Describe(Type<WorldMapStepsContainer>& type);

    /// Throws on an entry that is no step.
    StepInstances CreateStepInstances(const Ref<WorldMapScheduler>& scheduler);
    /// Of the latest run.
    int InstanceCount() const { return static_cast<int>(instances.size()); }
    std::shared_ptr<WorldMapStep> operator[](int index) const {
        return instances.empty() ? nullptr : instances.at(index);
    }
    void SetElements(const std::vector<const TypeInfo*>& types);

    std::vector<StepDescription> levelsSteps;

private:
    StepInstances instances;
};

/// Plays the world map's steps, once, when the map's scene starts.
class WorldMapScheduler : public Singleton<WorldMapScheduler> {
public:
    static void Describe(Type<WorldMapScheduler>& type);

    Routine PlayWorldMap();

    bool Abort = false;  ///< Ends the run after the current step.

protected:
    Routine Init() override { return PlayWorldMap(); }

private:
    Ref<WorldMapStepsContainer> container;
};
