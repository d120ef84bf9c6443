#pragma once

#include <memory>
#include <vector>

#include "framework/core/prelude.h"

/// One cubic Hermite segment, from t = 0 to t = 1. `t` is not clamped.
template <class V>
class HermiteSegment {
public:
    HermiteSegment(V p0, V p1, V t0, V t1) { Set(p0, p1, t0, t1); }

    static V Spline(V p0, V p1, V t0, V t1, float t);

    void Set(V p0, V p1, V t0, V t1);
    V start() const { return P0; }
    V end() const { return P1; }
    V startTangent() const { return T0; }
    V endTangent() const { return T1; }
    void SetStart(V value) { Set(value, P1, T0, T1); }
    void SetEnd(V value) { Set(P0, value, T0, T1); }
    void SetStartTangent(V value) { Set(P0, P1, value, T1); }
    void SetEndTangent(V value) { Set(P0, P1, T0, value); }
    /// The number of points.
    int Length() const { return 2; }

    V Interpolate(float t) const;
    V SplineTangent(float t) const;

private:
    V P0;
    V P1;
    V T0;
    V T1;
    V cache_calcA;  ///< The factor of t cubed.
    V cache_calcB;  ///< The factor of t squared.
};

using SimpleCubicSpline = HermiteSegment<Vector3>;
using SimpleCubicSpline2D = HermiteSegment<Vector2>;

/// Hermite segments through at least two points, each with a tangent. Both lists stay shared with the
/// caller, but the bend of each segment is worked out only once: make a new spline after changing them.
template <class V>
class HermiteChain {
public:
    using List = std::shared_ptr<const std::vector<V>>;

    /// Throws `std::invalid_argument` for too few points, or another number of tangents.
    HermiteChain(List points, List tangents);

    /// The number of points.
    int Length() const { return static_cast<int>(points->size()); }

protected:
    List points;
    List tangents;
    std::vector<V> cache_calcA;  ///< Each segment's factor of t cubed.
    std::vector<V> cache_calcB;  ///< Each segment's factor of t squared.
};

/// A chain of floats. `t` runs from 0 to 1 along a segment, and is not clamped.
class CubicSpline : public HermiteChain<Vector3> {
public:
    using HermiteChain::HermiteChain;

    static Vector3 Spline(Vector3 p0, Vector3 p1, Vector3 t0, Vector3 t1, float t);
    Vector3 Interpolate(int firstPointIndex, float t) const;
    Vector3 SplineTangent(int firstPointIndex, float t) const;
};

/// A chain of integers, whose products wrap. `t` is in thousandths of a segment, and clamped.
class CubicSplineInt : public HermiteChain<Vector3Int> {
public:
    static constexpr int rangeMax = 1000;

    using HermiteChain::HermiteChain;

    static Vector3Int Spline(Vector3Int p0, Vector3Int p1, Vector3Int t0, Vector3Int t1, int t);
    Vector3Int Interpolate(int firstPointIndex, int t) const;
    Vector3Int SplineTangent(int firstPointIndex, int t) const;
};
