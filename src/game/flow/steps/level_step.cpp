/*
 * Gathers the step types that can be created through an assembly scan, and hands them to the
 * callback once the scan is done.
 */
#include "game/flow/steps/level_step.h"

#include "engine/data/describe.h"
#include "framework/services/debug/assembly_scanner.h"

REGISTER_TYPE(LevelStep);

void LevelStep::GetAvailableSteps(std::function<void(const TypeList&)> onFinished) {
    // The list is static and outlives a call, so earlier results must go first.
    availableSteps.clear();
    const auto collect = [](const TypeInfo& type) {
        if (type.CanCreate() && type.IsA<LevelStep>()) {
            availableSteps.push_back(&type);
        }
    };
    AssemblyScanner::Register(collect, AssemblyScanner::OnlyProject, "LevelStep.GetAvailableSteps");
    AssemblyScanner::Scan([onFinished = std::move(onFinished)] {
        std::ranges::sort(availableSteps, {}, &TypeInfo::Name);
        onFinished(availableSteps);
    });
}
