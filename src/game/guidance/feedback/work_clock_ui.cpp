/*
 * Shows the share of level time that has passed as a filled image and a turning pointer, and keeps
 * one list of the enabled clocks for all callers. Enabling appends a clock and disabling removes
 * it, which keeps the list in order of enabling.
 */
#include "game/guidance/feedback/work_clock_ui.h"

#include "engine/data/describe.h"
#include "engine/ui/image.h"
#include "game/flow/scheduling/level_scheduler.h"

void WorkClock_UI::Describe(Type<WorkClock_UI>& type) {
    type.Field("filledImage", &WorkClock_UI::filledImage);
    type.Field("clockPointer", &WorkClock_UI::clockPointer);
}
REGISTER_TYPE(WorkClock_UI);

namespace {

std::vector<Ref<WorkClock_UI>>& Clocks() {
    static std::vector<Ref<WorkClock_UI>> clocks;
    return clocks;
}

}  // namespace

const std::vector<Ref<WorkClock_UI>>& WorkClock_UI::Shown() {
    return Clocks();
}

void WorkClock_UI::OnEnable() {
    Clocks().emplace_back(this);
}

void WorkClock_UI::OnDisable() {
    // Sweeps out references that have gone empty along with this clock.
    std::erase_if(Clocks(), [this](const Ref<WorkClock_UI>& clock) { return !clock || clock.Get() == this; });
}

void WorkClock_UI::OnUpdate() {
    if (LevelScheduler::LevelTime() >= EndTime) {
        Destroy(GetTransform()->Parent()->Owner());
        return;
    }
    // From 2000 to 6000, a level time of 3000 gives 0.25: a quarter filled, pointer at -90
    // degrees.
    const float done = InverseLerp(static_cast<float>(StartTime), static_cast<float>(EndTime),
                                   static_cast<float>(LevelScheduler::LevelTime()));
    filledImage->SetFillAmount(done);
    clockPointer->GetTransform()->SetEuler({0, 0, -360 * done});
}
