/*
 * Turns a level's list of step descriptions into live steps for one run. The list stays as
 * content, while each run gets fresh instances, which the caller owns and the container only
 * observes. Creation comes first and allocation second, and Dispose later reaches the same steps
 * that were allocated.
 */
#include "game/flow/steps/level_steps_container.h"

#include "engine/data/content_check.h"
#include "engine/data/describe.h"
#include "game/flow/steps/level_steps.h"

namespace {

template <class... Steps>
LevelStep::TypeList TypesOf() {
    return {&TypeOf<Steps>()...};
}

// The variable exists for its initializer, which registers the check at static initialization.
const bool checked = ContentCheck::AddForEach([](Object& object) {
    if (const auto* container = dynamic_cast<LevelStepsContainer*>(&object)) {
        StepDescription::Check(*container, container->levelsSteps, TypeOf<LevelStep>());
    }
});

}  // namespace

void LevelStepsContainer::Describe(Type<LevelStepsContainer>& type) {
    type.Field("levelsSteps", &LevelStepsContainer::levelsSteps);
}
REGISTER_TYPE(LevelStepsContainer);

LevelStep::TypeList LevelStepsContainer::DefaultStepsForLevelWithCustomers() {
    return TypesOf<PlayIntroLevelStep, ShowShopLevelStep, StartShiftLevelStep, ServeCustomersLevelStep,
                   WaitForAllCustomersExitLevelStep, DelayLevelStep, EndOfGameplayLevelStep,
                   ResultScreenLevelStep, PlayOutroLevelStep>();
}

LevelStep::TypeList LevelStepsContainer::DefaultStepsForLevelWithoutCustomers() {
    return TypesOf<CloseLoadingScreenLevelStep, StartShiftLevelStep, WaitForTimeLevelStep,
                   ResultScreenLevelStep>();
}

std::shared_ptr<LevelStepsContainer::StepInstances> LevelStepsContainer::CreateStepInstances(
    const Ref<LevelScheduler>& scheduler, const Ref<Level>& level, const TypeInfo* skipTo) {
    const auto steps = std::make_shared<StepInstances>();
    // Steps before the first match are not even created. With steps A, B, C and a skipTo of B, the
    // run holds B and C; a type that is not in the list gives an empty run.
    const auto first =
        skipTo ? std::ranges::find(levelsSteps, skipTo, &StepDescription::Type) : levelsSteps.begin();
    for (const StepDescription& description : std::span(first, levelsSteps.end())) {
        steps->push_back(description.GetStepInstance<LevelStep>());
    }
    // A second pass, so that if an entry throws above, no step has allocated anything yet.
    for (const std::shared_ptr<LevelStep>& step : *steps) {
        if (auto* withResources = dynamic_cast<LevelStepWithResources*>(step.get())) {
            withResources->Allocate(scheduler, level);
        }
    }
    // A weak reference: the count and the index operator work only while the caller keeps the
    // returned pointer.
    instances = steps;
    return steps;
}

void LevelStepsContainer::StepInstances::Dispose() const {
    for (const std::shared_ptr<LevelStep>& step : *this) {
        if (auto* withResources = dynamic_cast<LevelStepWithResources*>(step.get())) {
            withResources->Dispose();
        }
    }
}

int LevelStepsContainer::InstanceCount() const {
    return instances.expired() ? 0 : static_cast<int>(instances.lock()->size());
}

std::shared_ptr<LevelStep> LevelStepsContainer::operator[](int index) const {
    // Null once the run is gone. During a run, an index out of range makes at() throw.
    return instances.expired() ? nullptr : instances.lock()->at(index);
}

void LevelStepsContainer::SetElements(const LevelStep::TypeList& types) {
    levelsSteps = std::vector<StepDescription>(types.begin(), types.end());
}
