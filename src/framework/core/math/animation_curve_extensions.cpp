/*
 * Finds the time for a value on a keyframed curve by a halving search, and converts such curves to
 * rational or integer keys. The conversions build a new key list and leave the source curve alone.
 */
#include "framework/core/math/animation_curve_extensions.h"

#include "framework/core/math/core_math.h"

namespace AnimationCurveExtensions {
namespace {

constexpr int kLargestKeyDenominator = 4096;

Rational ToFraction(float value) {
    return Rational::FromDouble(value, kLargestKeyDenominator);
}

// Slopes are scaled to keep some precision as integers: 0.5 becomes 500.
int ToThousandths(float tangent) {
    return RoundToInt(tangent * CoreMath::kThousandths);
}

}  // namespace

float EvaluateInverse(const Curve& curve, float value, int accuracy) {
    if (curve.IsEmpty()) {
        LogError("Null curve given");
        return value;
    }
    float time = curve.Keys().front().time;
    float step = GetDuration(curve) - time;
    for (int i = 0; i < accuracy; ++i) {
        float error = value - curve.Evaluate(time);
        // A step is taken only if it brings the curve closer to `value`. On a straight curve from
        // 0 to 1 over one second, a search for 0.25 rejects steps 1 and 0.5, then takes 0.25.
        const float errorAfterStep = value - curve.Evaluate(time + step);
        if (std::abs(errorAfterStep) < std::abs(error)) {
            time += step;
            error = errorAfterStep;
        }
        // Halves the step and points it forwards while the curve is still too low, which is right
        // only for a rising curve.
        step = std::abs(step) / (error >= 0 ? 2.f : -2.f);
    }
    return time;
}

Keyframe GetLastKey(const Curve& curve) {
    // Without keys the index wraps to a huge number, which `at` rejects.
    return curve.Keys().at(curve.Keys().size() - 1);
}

float GetDuration(const Curve& curve) {
    return GetLastKey(curve).time;
}

RationalAnimationCurve ToRationalAnimationCurve(const Curve& animationCurve) {
    const auto keys = std::make_shared<std::vector<RationalAnimationCurve::Keyframe>>();
    for (const Keyframe& key : animationCurve.Keys()) {
        keys->push_back({ToFraction(key.time), ToFraction(key.value), ToFraction(key.inTangent),
                         ToFraction(key.outTangent)});
    }
    return RationalAnimationCurve(keys);
}

IntegerAnimationCurve ToIntegerAnimationCurve(const Curve& animationCurve) {
    const auto keys = std::make_shared<std::vector<IntegerAnimationCurve::Keyframe>>();
    for (const Keyframe& key : animationCurve.Keys()) {
        // Times and values lose their fractions, so keys at 1.2 and 1.4 both land on 1.
        keys->push_back({RoundToInt(key.time), RoundToInt(key.value), ToThousandths(key.inTangent),
                         ToThousandths(key.outTangent)});
    }
    return IntegerAnimationCurve(keys);
}

}  // namespace AnimationCurveExtensions
