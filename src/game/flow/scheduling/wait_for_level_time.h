#pragma once

#include "framework/core/prelude.h"

/// Waits until the level clock reaches a time, in milliseconds.
class WaitForLevelTime : public WaitCondition {
public:
    explicit WaitForLevelTime(int time) : waitForTime(time) {}

    bool keepWaiting() override { return LevelTime() < waitForTime; }
    virtual WaitForLevelTime& Set(int time);
    virtual int LevelTime() const;
    void CancelWait() { waitForTime = 0; }

    int waitForTime;
};

/// Waits for milliseconds of level time from now.
class WaitForDurationInLevel : public WaitForLevelTime {
public:
    explicit WaitForDurationInLevel(int duration) : WaitForLevelTime(Time(duration)) {}

    /// The level time after `duration`: 0 for a negative one, and at most the largest int.
    static int Time(int duration);
    /// Without the limits of `Time`.
    WaitForLevelTime& Set(int duration) override;
};

/// Waits for a time that it keeps as a share of the level's duration. In a level of no duration it is over
/// at once.
class WaitForFlexibleLevelTime : public WaitCondition {
public:
    WaitForFlexibleLevelTime() = default;
    explicit WaitForFlexibleLevelTime(int time);

    bool keepWaiting() override;
    virtual WaitForFlexibleLevelTime& Set(int time);
    /// Ends that many milliseconds sooner.
    void Translate(int time);
    void CancelWait() { timeRatio = 0; }

private:
    float timeRatio = 0;
};

class PausableWaitForFlexibleLevelTime : public WaitForFlexibleLevelTime {
public:
    using WaitForFlexibleLevelTime::WaitForFlexibleLevelTime;

    bool keepWaiting() override { return pause || WaitForFlexibleLevelTime::keepWaiting(); }

    bool pause = false;
};
