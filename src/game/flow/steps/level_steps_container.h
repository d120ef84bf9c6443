#pragma once

#include "game/flow/steps/level_step.h"
#include "game/flow/steps/step_description.h"

/// The steps of a level, in order.
class LevelStepsContainer : public Asset {
public:
    using StepDescription = ::StepDescription;

    /// The steps of one run.
    struct StepInstances : std::vector<std::shared_ptr<LevelStep>> {
        void Dispose() const;
    };

    static void Describe(Type<LevelStepsContainer>& type);
    static LevelStep::TypeList DefaultStepsForLevelWithCustomers();
    static LevelStep::TypeList DefaultStepsForLevelWithoutCustomers();

    /// Makes the steps, from the first of class `skipTo` if that is given, and lets them allocate. The caller
    /// owns them. Throws on an entry that is no step.
    std::shared_ptr<StepInstances> CreateStepInstances(const Ref<LevelScheduler>& scheduler,
                                                       const Ref<Level>& level, const TypeInfo* skipTo);
    /// Of the latest run, for as long as that lasts.
    int InstanceCount() const;
    std::shared_ptr<LevelStep> operator[](int index) const;
    void SetElements(const LevelStep::TypeList& types);

    std::vector<StepDescription> levelsSteps;

private:
    /// Not owned, or the steps of a stopped run would go on listening to the next level's events.
    std::weak_ptr<StepInstances> instances;
};
