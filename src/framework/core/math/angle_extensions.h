#pragma once

#include "framework/core/prelude.h"

/// Brings angles within one turn, both ends included. What is not finite is returned as it is.
namespace AngleExtensions {

constexpr float _2PI = 2 * kPi;

/// From `min` to `min` + 360; an angle comes down to the upper end and up to the lower one.
float NormalizeAngleInDegrees(float angle, float min = 0);
float NormalizeAngleInRadians(float angle, float min = 0);
/// Each from -180 to 180.
Vector3 NormalizeEulerAngles(Vector3 e);

}  // namespace AngleExtensions
