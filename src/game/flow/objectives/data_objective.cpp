/*
 * Runs objectives that are driven by the shift's events. When a shift starts, the objective waits
 * out its delay, then hands itself to its tracker, which keeps it as owner and begins to listen. A
 * counting tracker reports progress through that owner and ends it on reaching the target; ending
 * and disabling both stop the listening.
 */
#include "game/flow/objectives/data_objective.h"

#include "engine/data/content_check.h"
#include "engine/data/describe.h"
#include "framework/core/events/game_event_system.h"

REGISTER_TYPE(DataObjectiveTracker);

void DataObjectiveTracker::Init(const Ref<DataObjective>& dataObjective) {
    owner = dataObjective;
    InitInternal();
}

void DataObjectiveTracker::ShutDown() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void DataObjectiveTracker::End(bool success) {
    // This path shuts down twice, here and again in DataObjective::End, so an override of ShutDown
    // must bear repeated calls.
    ShutDown();
    owner->End(success);
}

namespace {

/// Of a goal that counts: its gauge has a divider between each two.
constexpr int kMostSteps = 100;

}  // namespace

void CountingDataObjectiveTracker::Describe(Type<CountingDataObjectiveTracker>& type) {
    type.Field("maxCount", &CountingDataObjectiveTracker::maxCount).Annotate(CountBound{.most = kMostSteps});
}
REGISTER_TYPE(CountingDataObjectiveTracker);

void CountingDataObjectiveTracker::Count(int add) {
    count += add;
    // With maxCount 4 and count 3, adding 2 gives 5, which is cut to 4 before the objective ends,
    // so the progress reported below is exactly 1.
    if (count >= maxCount) {
        count = maxCount;
        End(true);
    }
    // A negative add stops at zero: count 1 with add -3 leaves 0. A target of zero reports full
    // progress instead of dividing by zero.
    count = std::max(count, 0);
    owner->SetProgress(maxCount == 0 ? 1 : static_cast<float>(count) / static_cast<float>(maxCount));
}

void DataObjective::Describe(Type<DataObjective>& type) {
    type.Field("delayBeforeStart", &DataObjective::delayBeforeStart);
    type.Field("tracker", &DataObjective::tracker);
}
REGISTER_TYPE(DataObjective);

void DataObjective::SanityCheck() {
    if (!tracker) {
        ContentCheck::Report(*this, "it has no tracker");
    }
}

void DataObjective::OnEnable() {
    BaseObjective::OnEnable();
    GameEventSystem::Events().startOfShift.AddListener({this, &DataObjective::StartObjective}, this);
}

void DataObjective::OnDisable() {
    BaseObjective::OnDisable();
    if (tracker) {
        tracker->ShutDown();
    }
}

void DataObjective::StartObjective(const Ref<Level>&) {
    if (tracker && delayBeforeStart > 0) {
        StartRoutine(InitializeAfterDelay());
    } else {
        Initialize();
    }
}

Routine DataObjective::InitializeAfterDelay() {
    co_await Seconds(static_cast<float>(delayBeforeStart) / 1000);
    Initialize();
}

void DataObjective::Initialize() {
    BaseObjective::Initialize();
    tracker->Init(this);
}

void DataObjective::End(bool success) {
    // The level's end and the debug commands do not go through the tracker.
    if (tracker) {
        tracker->ShutDown();
    }
    BaseObjective::End(success);
}
