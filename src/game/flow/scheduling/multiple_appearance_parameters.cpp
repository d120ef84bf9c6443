/*
 * Works out when a number of appearances happen in a level, and plays them. Tick lays the schedule
 * out for the whole level, squeezes it into the time that is left, then waits for one moment after
 * another and invokes show and, if appearances last, hide. The times and the duration are shared
 * with the reschedule methods, which run when time is gained; Tick reads them again before each
 * wait, so a change reaches the waits that follow.
 */
#include "game/flow/scheduling/multiple_appearance_parameters.h"

#include "engine/data/describe.h"
#include "framework/core/events/game_event_system.h"
#include "game/flow/levels/level.h"
#include "game/flow/parameters/game_difficulty.h"
#include "game/flow/scheduling/level_scheduler.h"

namespace {

/// In one level: each is an event of its own.
constexpr int kMostAppearances = 100;

int Scaled(float factor, int milliseconds) {
    return TruncateToInt(factor * static_cast<float>(milliseconds));
}

int AtDifficulty(int milliseconds) {
    return Scaled(GameDifficulty::Current()->levelsDurationMultiplier, milliseconds);
}

}  // namespace

REGISTER_ENUM(MultipleAppearanceParameters::RescheduleMethod, None, Scale, Translate);

void MultipleAppearanceParameters::Describe(Type<MultipleAppearanceParameters>& type) {
    using Self = MultipleAppearanceParameters;
    type.Field("appearanceCount", &Self::appearanceCount).Annotate(CountBound{.most = kMostAppearances});
    type.Field("_appearanceDuration", &Self::_appearanceDuration);
    type.Field("_appearanceDelay", &Self::_appearanceDelay);
    type.Field("_appearanceRandomTimeShift", &Self::_appearanceRandomTimeShift);
    type.Field("rescheduleMethod", &Self::rescheduleMethod);
    type.Field("manualTimes", &Self::manualTimes);
    type.Field("appearanceTimes", &Self::appearanceTimes);
    type.Field("inspectorAppearanceTimes", &Self::inspectorAppearanceTimes);
}
REGISTER_TYPE(MultipleAppearanceParameters);

int MultipleAppearanceParameters::Duration() const {
    return AtDifficulty(_appearanceDuration);
}

int MultipleAppearanceParameters::Delay() const {
    return AtDifficulty(_appearanceDelay);
}

int MultipleAppearanceParameters::RandomTimeShift() const {
    return AtDifficulty(_appearanceRandomTimeShift);
}

Routine MultipleAppearanceParameters::Tick() {
    started = true;
    if (appearanceCount <= 0) {
        co_return;
    }
    const Ref<Level> level = LevelScheduler::CurrentLevel();
    // The order matters: this call sets the start time and the duration for a whole level, and the
    // next one shrinks them together with the times.
    ScheduleAppearanceTimes(RandomTimeShift(), appearanceTimes, *level);
    SetStartTimeFromNow(appearanceTimes, *level);
    // Has to follow the scheduling, which sets the duration anew. At 0 the loop below skips both
    // the second wait and the hide.
    if (hide.IsEmpty()) {
        currentAppearanceDuration = 0;
    }
    ListenForGainedTime();
    // The random shift can put the first appearance before the end of the delay, so the delay is
    // waited out separately.
    if (startTime > 0) {
        co_await waitForTime.Set(startTime);
    }
    for (int i = 0; i < appearanceCount; ++i) {
        appearanceIndex = i;
        // The random shifts can leave the times out of order. One that has already passed is not
        // waited for, so its appearance follows directly on the one before.
        co_await waitForTime.Set(appearanceTimes.at(i));
        show.Invoke();
        if (currentAppearanceDuration > 0) {
            // Both terms are read only now, since a gain of time may have changed them while the
            // show was pending.
            co_await waitForTime.Set(appearanceTimes.at(i) + currentAppearanceDuration);
            hide.Invoke();
        }
    }
    GameEventSystem::UnregisterFromAllEvents(this);
}

void MultipleAppearanceParameters::ListenForGainedTime() {
    // A run that was stopped is still listening.
    GameEventSystem::UnregisterFromAllEvents(this);
    QXF::IntEvent& advanced = GameEventSystem::Events().nextClientTimeAdvanced;
    if (rescheduleMethod == RescheduleMethod::Scale) {
        advanced.AddListener({this, &MultipleAppearanceParameters::RescheduleScale}, this);
    } else if (rescheduleMethod == RescheduleMethod::Translate) {
        advanced.AddListener({this, &MultipleAppearanceParameters::RescheduleTranslate}, this);
    } else if (rescheduleMethod != RescheduleMethod::None) {
        throw std::out_of_range("There is no reschedule method " + EnumName(rescheduleMethod));
    }
}

// Divides the time after the delay into one step more than there are appearances, so that, before
// the random shift, none falls on the start or the end. With 60000 ms, no delay and 3 appearances,
// the step is 15000 and the times are 15000, 30000 and 45000.
void MultipleAppearanceParameters::ScheduleAppearanceTimes(int randomShift, std::vector<int>& times,
                                                           const Level& level) {
    currentLevelEndTime = level.GetDuration();
    currentAppearanceDuration = _appearanceDuration;
    startTime = std::max(Delay(), 0);
    // Manual times skip only the layout; the end, duration and start time above are needed by the
    // later steps in either case.
    if (manualTimes && std::ssize(times) == appearanceCount) {
        return;
    }
    times.clear();
    for (int i = 1; i <= appearanceCount; ++i) {
        const int step = (currentLevelEndTime - startTime) / (appearanceCount + 1);
        // With a shift of 5000, a draw of 0.75 adds 1250 and a draw of 0.25 takes 1250 away.
        times.push_back(startTime + step * i + Scaled(Random().Value() - 0.5f, randomShift));
    }
}

// Maps the whole level onto the span from now to its end. At 15000 of 60000 the share left is
// 0.75, so 20000 becomes 15000 + 15000 = 30000, while 60000 stays where it is. A level without
// duration has no share to compute, and its schedule is left alone.
void MultipleAppearanceParameters::SetStartTimeFromNow(std::vector<int>& times, const Level& level) {
    const int duration = level.GetDuration();
    if (duration == 0) {
        return;
    }
    const int now = LevelScheduler::LevelTime();
    const float shareLeft = static_cast<float>(duration - now) / static_cast<float>(duration);
    for (int& time : times) {
        time = now + Scaled(shareLeft, time);
    }
    currentAppearanceDuration = Scaled(shareLeft, currentAppearanceDuration);
    startTime = now + Scaled(shareLeft, startTime);
}

void MultipleAppearanceParameters::RescheduleTranslate(int timeGained) {
    // The wait in progress holds its own copy of the moment, so changing the list alone would
    // leave the pending appearance where it was.
    waitForTime.Translate(timeGained);
    for (int& time : appearanceTimes) {
        time -= timeGained;
    }
}

// Shrinks the distance of each time from now by the part of the remaining level that was gained.
// At 20000 of 60000, a gain of 10000 gives the factor 30000 / 40000 = 0.75, so 40000 becomes 35000
// and a duration of 1000 becomes 750.
void MultipleAppearanceParameters::RescheduleScale(int timeGained) {
    const int now = LevelScheduler::LevelTime();
    const int left = currentLevelEndTime - now;
    // With no time left, the factor 0 avoids the division and moves all the times to now.
    const float factor = left <= 0 ? 0 : static_cast<float>(left - timeGained) / static_cast<float>(left);
    for (int& time : appearanceTimes) {
        time = TruncateToInt(factor * static_cast<float>(time - now) + static_cast<float>(now));
    }
    currentAppearanceDuration = Scaled(factor, currentAppearanceDuration);
}
