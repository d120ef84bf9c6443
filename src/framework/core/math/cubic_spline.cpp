/*
 * Evaluates cubic Hermite curves, given by end points and tangents, for single segments and for
 * chains of points. Both turn the ends into a cubic and a square coefficient once, then reuse them
 * for points and tangents at any parameter. The float versions run on past the ends of a segment,
 * while the integer ones clamp the parameter and round at each stage.
 */
#include "framework/core/math/cubic_spline.h"

namespace {

/// Integer sums and products are done in this type, where overflow wraps.
using Wrapping = glm::uvec3;

// Integer vectors are computed unsigned, since signed overflow would be undefined; float vectors
// keep their own type.
template <class V>
using Arithmetic = std::conditional_t<std::is_same_v<V, Vector3Int>, Wrapping, V>;

template <class V>
V CubicFactor(V p0, V p1, V t0, V t1) {
    using A = Arithmetic<V>;
    return A(2) * (A(p0) - A(p1)) + A(t0) + A(t1);
}

template <class V>
V SquareFactor(V p0, V p1, V t0, V t1) {
    using A = Arithmetic<V>;
    return A(3) * (A(p1) - A(p0)) - A(2) * A(t0) - A(t1);
}

template <class V>
V PointAt(V a, V b, V tangent, V start, float t) {
    // From 0 to 1 with flat tangents the coefficients are -2 and 3, so t = 0.5 gives 0.5.
    return ((a * t + b) * t + tangent) * t + start;
}

template <class V>
V TangentAt(V a, V b, V tangent, float t) {
    return (3.f * a * t + 2.f * b) * t + tangent;
}

/// `value` times `t` thousandths.
Wrapping Share(Wrapping value, int t) {
    // The product is made signed again before the division, or negative values would come out as
    // huge ones. The quotient is cut towards zero: -3 at 500 gives -1.
    return Vector3Int(value * Wrapping(Clamp(t, 0, CubicSplineInt::rangeMax))) / CubicSplineInt::rangeMax;
}

// At the full parameter nothing is cut, so the result is exactly the end point unless a product
// wraps.
Vector3Int IntegerPointAt(Wrapping a, Wrapping b, Wrapping tangent, Wrapping start, int t) {
    return start + Share(tangent + Share(b + Share(a, t), t), t);
}

// The slope is per whole segment, not per thousandth.
Vector3Int IntegerTangentAt(Wrapping a, Wrapping b, Wrapping tangent, int t) {
    return tangent + Share(Share(3u * a, t) + 2u * b, t);
}

}  // namespace

template <class V>
V HermiteSegment<V>::Spline(V p0, V p1, V t0, V t1, float t) {
    return HermiteSegment(p0, p1, t0, t1).Interpolate(t);
}

// The coefficients depend on all four inputs and must be renewed together with them; evaluation
// reads just these, the first point and the first tangent.
template <class V>
void HermiteSegment<V>::Set(V p0, V p1, V t0, V t1) {
    P0 = p0;
    P1 = p1;
    T0 = t0;
    T1 = t1;
    cache_calcA = CubicFactor(p0, p1, t0, t1);
    cache_calcB = SquareFactor(p0, p1, t0, t1);
}

template <class V>
V HermiteSegment<V>::Interpolate(float t) const {
    return PointAt(cache_calcA, cache_calcB, T0, P0, t);
}

template <class V>
V HermiteSegment<V>::SplineTangent(float t) const {
    return TangentAt(cache_calcA, cache_calcB, T0, t);
}

// Keeps the given lists and computes the coefficients this once. Later evaluation mixes both, so
// the lists must not change afterwards.
template <class V>
HermiteChain<V>::HermiteChain(List points, List tangents) : points(points), tangents(tangents) {
    if (!points || points->size() < 2) {
        throw std::invalid_argument("There must be at least 2 points to create a CubicSpline.");
    }
    if (!tangents || tangents->size() != points->size()) {
        throw std::invalid_argument("Points and Tangents must be of same size");
    }
    const std::vector<V>& p = *points;
    const std::vector<V>& t = *tangents;
    // One pair of coefficients per gap: three points give two segments.
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        cache_calcA.push_back(CubicFactor(p[i], p[i + 1], t[i], t[i + 1]));
        cache_calcB.push_back(SquareFactor(p[i], p[i + 1], t[i], t[i + 1]));
    }
}

template class HermiteSegment<Vector2>;
template class HermiteSegment<Vector3>;
template class HermiteChain<Vector3>;
template class HermiteChain<Vector3Int>;

Vector3 CubicSpline::Spline(Vector3 p0, Vector3 p1, Vector3 t0, Vector3 t1, float t) {
    return SimpleCubicSpline::Spline(p0, p1, t0, t1, t);
}

Vector3 CubicSpline::Interpolate(int firstPointIndex, float t) const {
    // The last point starts no segment, so with three points 0 and 1 are valid. A negative index
    // turns into a huge one, and `at` throws for it as for one too large.
    const size_t i = firstPointIndex;
    return PointAt(cache_calcA.at(i), cache_calcB.at(i), tangents->at(i), points->at(i), t);
}

Vector3 CubicSpline::SplineTangent(int firstPointIndex, float t) const {
    const size_t i = firstPointIndex;
    return TangentAt(cache_calcA.at(i), cache_calcB.at(i), tangents->at(i), t);
}

Vector3Int CubicSplineInt::Spline(Vector3Int p0, Vector3Int p1, Vector3Int t0, Vector3Int t1, int t) {
    // Computes the coefficients afresh on each call; a chain saves that work for repeated samples.
    return IntegerPointAt(CubicFactor(p0, p1, t0, t1), SquareFactor(p0, p1, t0, t1), t0, p0, t);
}

Vector3Int CubicSplineInt::Interpolate(int firstPointIndex, int t) const {
    const size_t i = firstPointIndex;
    return IntegerPointAt(cache_calcA.at(i), cache_calcB.at(i), tangents->at(i), points->at(i), t);
}

Vector3Int CubicSplineInt::SplineTangent(int firstPointIndex, int t) const {
    const size_t i = firstPointIndex;
    // Shares the clamped parameter of `Interpolate`, so beyond the ends it returns the slope at
    // the nearer end.
    return IntegerTangentAt(cache_calcA.at(i), cache_calcB.at(i), tangents->at(i), t);
}
