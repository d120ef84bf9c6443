#include "game/guidance/feedback/work_clock_ui.h"

#include "engine/data/describe.h"
#include "engine/ui/image.h"
#include "game/flow/scheduling/level_scheduler.h"

void WorkClock_UI::Describe(Type<WorkClock_UI>& type) {
    type.Field("filledImage", &WorkClock_UI::filledImage);
    type.Field("clockPointer", &WorkClock_UI::clockPointer);
}
REGISTER_TYPE(WorkClock_UI);

void WorkClock_UI::OnUpdate() {
    if (LevelScheduler::LevelTime() >= EndTime) {
        Destroy(GetTransform()->Parent()->Owner());
        return;
    }
    const float done = InverseLerp(static_cast<float>(StartTime), static_cast<float>(EndTime),
                                   static_cast<float>(LevelScheduler::LevelTime()));
    filledImage->SetFillAmount(done);
    clockPointer->GetTransform()->SetEuler({0, 0, -360 * done});
}
