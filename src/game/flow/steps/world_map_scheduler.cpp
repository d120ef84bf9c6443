/*
 * Plays the world map's steps one after another. The scheduler asks its container for new
 * instances, awaits each in list order, and stops early if Abort is set.
 */
#include "game/flow/steps/world_map_scheduler.h"

#include "engine/data/content_check.h"
#include "engine/data/describe.h"

namespace {

const bool checked = ContentCheck::AddForEach([](Object& object) {
    if (const auto* container = dynamic_cast<WorldMapStepsContainer*>(&object)) {
        StepDescription::Check(*container, container->levelsSteps, TypeOf<WorldMapStep>());
    }
});

}  // namespace

void WorldMapStepsContainer::Describe(Type<WorldMapStepsContainer>& type) {
    type.Field("levelsSteps", &WorldMapStepsContainer::levelsSteps);
}
REGISTER_TYPE(WorldMapStepsContainer);

WorldMapStepsContainer::StepInstances WorldMapStepsContainer::CreateStepInstances(
    const Ref<WorldMapScheduler>&) {
    // Replaces the previous run's steps, so the count and the index operator describe the latest
    // run.
    instances.clear();
    for (const StepDescription& description : levelsSteps) {
        instances.push_back(description.GetStepInstance<WorldMapStep>());
    }
    return instances;
}

void WorldMapStepsContainer::SetElements(const std::vector<const TypeInfo*>& types) {
    levelsSteps = std::vector<StepDescription>(types.begin(), types.end());
}

void WorldMapScheduler::Describe(Type<WorldMapScheduler>& type) {
    type.Field("container", &WorldMapScheduler::container);
}
REGISTER_TYPE(WorldMapScheduler);

Routine WorldMapScheduler::PlayWorldMap() {
    // The container returns a copy of the list, which the loop keeps alive, so the steps survive
    // even if the container is refilled meanwhile.
    for (const std::shared_ptr<WorldMapStep>& step : container->CreateStepInstances(this)) {
        co_await step->Run(this);
        // Read only between steps; a running step is not cut short.
        if (Abort) {
            break;
        }
    }
}
