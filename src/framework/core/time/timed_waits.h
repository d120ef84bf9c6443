#pragma once

#include "framework/core/extensions/time_extensions.h"

/// Waits for whole milliseconds of scaled game time.
class WaitForMilliseconds : public WaitCondition {
public:
    explicit WaitForMilliseconds(int milliseconds) { Set(milliseconds); }

    /// Starts again from now.
    void Set(int milliseconds) { endTime = int64_t{TimeExtensions::timeMilli()} + milliseconds; }
    bool keepWaiting() override { return TimeExtensions::timeMilli() < endTime; }

private:
    int64_t endTime = 0;
};

/// Waits until the wall clock reaches a date, taken as UTC.
class WaitUntilDateTime : public WaitCondition {
public:
    explicit WaitUntilDateTime(DateTime dateTime) : endTime(dateTime) {}

    bool keepWaiting() override { return Time::UtcDate() < endTime; }

private:
    DateTime endTime;
};
