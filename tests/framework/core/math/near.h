#pragma once

#include <gmock/gmock.h>

#include "framework/core/prelude.h"

/// Matches a vector that equals `expected` but for rounding.
MATCHER_P(IsNearVector, expected, "is near " + ToString(expected)) {
    *result_listener << ToString(arg);
    return Distance(arg, expected) < 1e-4f;
}

inline auto Near(float x, float y) {
    return IsNearVector(Vector2(x, y));
}

inline auto Near(float x, float y, float z) {
    return IsNearVector(Vector3(x, y, z));
}
