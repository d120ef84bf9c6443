/*
 * Advances the game's clocks once per frame and hands them out. `BeginFrame` takes the real
 * length, derives the clamped and the scaled one, and adds the latter to `unstepped`.
 * `BeginFixedStep` spends that in pieces of `kFixedStep` until it returns false, and
 * `EndFixedStep` closes each step. The clocks are shared and have no lock.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

using namespace std::chrono;

constexpr DateTime kRepeatableStart = sys_days(2024y / June / 1) + 12h;
constexpr float kFastestScale = 100;

struct {
    float scale = 1;
    float realDelta = 0;
    float unscaledDelta = 0;
    float delta = 0;
    double now = 0;
    double unscaledNow = 0;
    double real = 0;
    double unstepped = 0;  ///< Scaled time that no fixed step has covered yet.
    int frame = 0;
    bool inFixedStep = false;
    bool systemDate = false;
} clocks;

}  // namespace

float Time::Delta() {
    return clocks.inFixedStep ? kFixedStep : clocks.delta;
}

float Time::UnscaledDelta() {
    return clocks.inFixedStep ? kFixedStep : clocks.unscaledDelta;
}

double Time::Now() {
    return clocks.now;
}

double Time::UnscaledNow() {
    return clocks.unscaledNow;
}

double Time::RealSinceStart() {
    return clocks.real;
}

float Time::RealDelta() {
    return clocks.realDelta;
}

int Time::FrameCount() {
    return clocks.frame;
}

float Time::Scale() {
    return clocks.scale;
}

void Time::SetScale(float scale) {
    // A NaN would pass through std::clamp, so non-finite scales are sorted out first.
    clocks.scale = std::isfinite(scale) ? std::clamp(scale, 0.f, kFastestScale) : 0;
}

DateTime Time::UtcDate() {
    if (clocks.systemDate) {
        return floor<milliseconds>(system_clock::now());
    }
    return kRepeatableStart + floor<milliseconds>(duration<double>(clocks.real));
}

DateTime Time::LocalDate() {
    std::tm local{};
    const std::time_t now = std::time(nullptr);
    // `tm_gmtoff` is the zone's offset from UTC in seconds. The repeatable date gets none, so it
    // does not depend on the machine's zone.
    return UtcDate() + seconds(clocks.systemDate && localtime_r(&now, &local) ? local.tm_gmtoff : 0);
}

void Time::FollowSystemDate() {
    clocks.systemDate = true;
}

void Time::BeginFrame(float realSeconds) {
    ++clocks.frame;
    clocks.realDelta = realSeconds;
    // A stall of 3 s moves the game by 0.1 s at scale 1, while `real` gains all 3.
    clocks.unscaledDelta = std::clamp(realSeconds, kShortestFrame, kLongestFrame);
    clocks.delta = clocks.unscaledDelta * clocks.scale;
    clocks.real += realSeconds;
    clocks.unscaledNow += clocks.unscaledDelta;
    clocks.now += clocks.delta;
    clocks.unstepped += clocks.delta;
}

bool Time::BeginFixedStep() {
    // The tolerance lets a remainder just short of a step count as one, which can leave
    // `unstepped` slightly below 0. At scale 0 even time already collected is held back.
    clocks.inFixedStep = clocks.scale > 0 && clocks.unstepped + kTolerance >= kFixedStep;
    if (clocks.inFixedStep) {
        clocks.unstepped -= kFixedStep;
    }
    return clocks.inFixedStep;
}

void Time::EndFixedStep() {
    clocks.inFixedStep = false;
}

}  // namespace engine
