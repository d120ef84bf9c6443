/*
 * Evaluates a cubic segment through four control points, along with its derivatives, its curvature
 * and a conversion from distance to parameter. The two factor helpers give the coefficients of the
 * squared and cubed parameter, doubled; the halving comes last in the formulas that use them.
 * Speed and curvature are built on the derivatives.
 */
#include "framework/core/math/catmull_rom.h"

#include "framework/core/math/vector_extensions.h"

namespace {

template <class V>
V SquareFactor(V p0, V p1, V p2, V p3) {
    return 2.f * p0 - 5.f * p1 + 4.f * p2 - p3;
}

template <class V>
V CubicFactor(V p0, V p1, V p2, V p3) {
    return 3.f * (p1 - p2) + p3 - p0;
}

template <class V>
V PointAt(V p0, V p1, V p2, V p3, float t) {
    // For values 0, 0, 1, 1 the factors are 3 and -2, so at t = 0.5 the bend is 2 and the result
    // 0.5.
    const V bend = SquareFactor(p0, p1, p2, p3) + CubicFactor(p0, p1, p2, p3) * t;
    return 0.5f * (2.f * p1 + (p2 - p0 + bend * t) * t);
}

float SpannedArea(Vector2 a, Vector2 b) {
    return std::abs(Vector2Extensions::Cross(a, b));
}

float SpannedArea(Vector3 a, Vector3 b) {
    return Length(Cross(a, b));
}

}  // namespace

template <class V>
V CatmullRomOf<V>::Get(V p0, V p1, V p2, V p3, float t) {
    return PointAt(p0, p1, p2, p3, t);
}

template <class V>
float CatmullRomOf<V>::Get(float p0, float p1, float p2, float p3, float t) {
    return PointAt(p0, p1, p2, p3, t);
}

template <class V>
V CatmullRomOf<V>::GetFirstDerivative(V p0, V p1, V p2, V p3, float t) {
    return 0.5f *
           (p2 - p0 + 2.f * SquareFactor(p0, p1, p2, p3) * t + 3.f * CubicFactor(p0, p1, p2, p3) * sqr(t));
}

template <class V>
V CatmullRomOf<V>::GetSecondDerivative(V p0, V p1, V p2, V p3, float t) {
    return 0.5f * (2.f * SquareFactor(p0, p1, p2, p3) + 6.f * CubicFactor(p0, p1, p2, p3) * t);
}

template <class V>
float CatmullRomOf<V>::WorldDistanceToSplineDistance(V p0, V p1, V p2, V p3, float t, float worldDistance) {
    const float speed = Length(GetFirstDerivative(p0, p1, p2, p3, t));
    // The tiny floor avoids 0 / 0, so a zero distance gives 0 even where the curve stands still.
    // The speed is taken as constant, so long distances are approximate.
    return worldDistance / std::max(speed, std::numeric_limits<float>::denorm_min());
}

template <class V>
float CatmullRomOf<V>::GetCurvature(V p0, V p1, V p2, V p3, float t) {
    const V velocity = GetFirstDerivative(p0, p1, p2, p3, t);
    const float speed = Length(velocity);
    if (speed == 0) {
        return std::numeric_limits<float>::max();
    }
    // The area spanned by velocity and acceleration, over the cube of the speed. It carries no
    // sign, so left and right bends look alike.
    return SpannedArea(velocity, GetSecondDerivative(p0, p1, p2, p3, t)) / (sqr(speed) * speed);
}

// The template bodies are visible only here, so another vector type needs its own line.
template class CatmullRomOf<Vector2>;
template class CatmullRomOf<Vector3>;
