#pragma once

#include "framework/core/prelude.h"

/// A uniform Catmull-Rom segment, which runs from `p1` at t = 0 to `p2` at t = 1.
template <class V>
class CatmullRomOf {
public:
    static V Get(V p0, V p1, V p2, V p3, float t);
    static float Get(float p0, float p1, float p2, float p3, float t);
    static V GetFirstDerivative(V p0, V p1, V p2, V p3, float t);
    static V GetSecondDerivative(V p0, V p1, V p2, V p3, float t);
    /// How far `t` must go on to cover `worldDistance` at the speed that the curve has there.
    static float WorldDistanceToSplineDistance(V p0, V p1, V p2, V p3, float t, float worldDistance);
    /// The largest float where the curve stands still.
    static float GetCurvature(V p0, V p1, V p2, V p3, float t);
    static float sqr(float v) { return v * v; }
};

using CatmullRom = CatmullRomOf<Vector3>;
using CatmullRom2D = CatmullRomOf<Vector2>;
