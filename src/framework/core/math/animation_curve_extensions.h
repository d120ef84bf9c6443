#pragma once

#include "engine/animation/curve.h"
#include "framework/core/math/exact_curves.h"
#include "framework/core/prelude.h"

/// Searches and conversions of keyframed curves.
namespace AnimationCurveExtensions {

/// The time at which a rising curve reaches `value`, after `accuracy` steps of a halving search.
float EvaluateInverse(const Curve& curve, float value, int accuracy);
/// These two throw `std::out_of_range` without keys.
Keyframe GetLastKey(const Curve& curve);
/// Counted from time 0, not from the first key.
float GetDuration(const Curve& curve);

RationalAnimationCurve ToRationalAnimationCurve(const Curve& animationCurve);
IntegerAnimationCurve ToIntegerAnimationCurve(const Curve& animationCurve);

}  // namespace AnimationCurveExtensions
