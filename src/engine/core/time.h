#pragma once

#include <chrono>

namespace engine {

/// A date and time of day, in milliseconds since 1970.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// The game's clocks, in seconds. They move only when a frame runs.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;
    static constexpr float kShortestFrame = 0.004f;
    static constexpr float kLongestFrame = 0.1f;
    static constexpr double kTolerance = 1e-6;

    /// The frame's length times the time scale; `kFixedStep` within a fixed step.
    static float Delta();
    static float UnscaledDelta();
    /// The sum of all `Delta`s.
    static double Now();
    /// Whether `Now` is at or past `moment`, but for rounding.
    static bool HasReached(double moment) { return Now() + kTolerance >= moment; }
    static double UnscaledNow();
    /// Unlike `UnscaledNow`, not held to the frame's limits.
    static double RealSinceStart();
    /// The last frame's true length.
    static float RealDelta();
    static int FrameCount();

    static float Scale();
    /// Takes effect on `Delta` from the next frame. A negative or non-finite scale counts as 0.
    static void SetScale(float scale);

    static DateTime UtcDate();
    /// The player's wall clock, as if it were UTC.
    static DateTime LocalDate();
    /// Until this is called the date starts at a fixed day and follows `RealSinceStart`, so runs repeat.
    static void FollowSystemDate();

private:
    friend class Frame;

    static void BeginFrame(float realSeconds);
    static bool BeginFixedStep();
    static void EndFixedStep();
};

}  // namespace engine
