/*
 * Moves an angle by whole turns until it lies within one turn from a given minimum. Degrees and
 * radians share one routine, which steps turn by turn for near angles and uses a remainder for
 * distant ones, with the same choice of end in both.
 */
#include "framework/core/math/angle_extensions.h"

namespace AngleExtensions {
namespace {

constexpr float kTurn = 360;
/// Further out, stepping by turns is slow, and in the end a step no longer changes a float.
constexpr float kMostSteppedTurns = 1000;

float ReduceAtOnce(float angle, float min, float turn) {
    double offset = std::fmod(std::fmod(double{angle}, turn) - std::fmod(double{min}, turn), turn);
    // An exact multiple above `min` lands on the upper end, as stepping down would: with `min` 0,
    // 720000 degrees becomes 360, while -720000 becomes 0.
    if (offset < 0 || (offset == 0 && angle > min)) {
        offset += turn;
    }
    return static_cast<float>(min + offset);
}

float Normalize(float angle, float min, float turn) {
    if (!std::isfinite(angle) || !std::isfinite(min)) {
        return angle;
    }
    if (std::max(std::abs(angle), std::abs(min)) > kMostSteppedTurns * turn) {
        return ReduceAtOnce(angle, min, turn);
    }
    // The strict comparisons leave both ends untouched, so 360 stays 360 and 0 stays 0.
    while (angle > min + turn) {
        angle -= turn;
    }
    while (angle < min) {
        angle += turn;
    }
    return angle;
}

}  // namespace

float NormalizeAngleInDegrees(float angle, float min) {
    return Normalize(angle, min, kTurn);
}

float NormalizeAngleInRadians(float angle, float min) {
    return Normalize(angle, min, _2PI);
}

Vector3 NormalizeEulerAngles(Vector3 e) {
    const auto centred = [](float angle) { return NormalizeAngleInDegrees(angle, -kTurn / 2); };
    return {centred(e.x), centred(e.y), centred(e.z)};
}

}  // namespace AngleExtensions
