/*
 * Conditions that hold a routine until the level clock reaches a moment. The plain waits compare
 * whole milliseconds, while the flexible ones compare shares of the level's duration, so their
 * moment moves when the duration changes: a wait for 30000 of 60000 ends at 15000 if the duration
 * drops to 30000.
 */
#include "game/flow/scheduling/wait_for_level_time.h"

#include "game/flow/scheduling/level_scheduler.h"

namespace {

float ShareOfLevel(int time) {
    return static_cast<float>(time) / LevelScheduler::FloatLevelDuration();
}

}  // namespace

WaitForLevelTime& WaitForLevelTime::Set(int time) {
    waitForTime = time;
    return *this;
}

int WaitForLevelTime::LevelTime() const {
    return LevelScheduler::LevelTime();
}

int WaitForDurationInLevel::Time(int duration) {
    // Added in 64 bits, so that a long duration cannot overflow before the limit is applied.
    const int64_t end = int64_t{LevelScheduler::LevelTime()} + duration;
    return duration < 0 ? 0 : static_cast<int>(std::min<int64_t>(end, std::numeric_limits<int>::max()));
}

WaitForLevelTime& WaitForDurationInLevel::Set(int duration) {
    return WaitForLevelTime::Set(static_cast<int>(int64_t{LevelScheduler::LevelTime()} + duration));
}

WaitForFlexibleLevelTime::WaitForFlexibleLevelTime(int time) : timeRatio(ShareOfLevel(time)) {}

bool WaitForFlexibleLevelTime::keepWaiting() {
    // With a duration of 0 the level's ratio is infinite or not a number, and neither is less than anything.
    return LevelScheduler::LevelTimeRatio() < timeRatio;
}

WaitForFlexibleLevelTime& WaitForFlexibleLevelTime::Set(int time) {
    timeRatio = ShareOfLevel(time);
    return *this;
}

void WaitForFlexibleLevelTime::Translate(int time) {
    // In a level of 60000 ms, 6000 takes 0.1 off the share.
    timeRatio -= ShareOfLevel(time);
}
