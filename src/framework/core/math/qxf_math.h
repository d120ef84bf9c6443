#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "framework/core/prelude.h"

/// Projections, intersections and medians. Directions and normals must be of unit length. The templates
/// take `Vector2` or `Vector3`.
namespace QXFMath {

/// `t` is in thousandths, and clamped.
Vector3Int Vector3IntLerp(Vector3Int v0, Vector3Int v1, int t);
/// About 1000 long, or zero.
Vector3Int Vector3IntNormalize(Vector3Int v);
Vector3Int normalized(Vector3Int v);
int IntMagnitude(Vector3Int v);
int IntDistance(Vector3Int v1, Vector3Int v2);
int Vector3IntDot(Vector3Int v0, Vector3Int v1);

template <class V>
bool IsNaN(V v) {
    return glm::any(glm::isnan(v));
}

template <class V>
V ProjectVectorOnLine(V vector, V lineDir) {
    return lineDir * Dot(vector, lineDir);
}

/// The part of `vector1` that is perpendicular to `vector2`, which may have any length but zero.
template <class V>
V VectorRejection(V vector1, V vector2) {
    return vector1 - vector2 * (Dot(vector1, vector2) / Dot(vector2, vector2));
}

template <class V>
V ProjectPointOnLine(V point, V lineDir, V linePoint) {
    return linePoint + ProjectVectorOnLine(point - linePoint, lineDir);
}

template <class V>
V SetVectorLength(V vector, float size) {
    return Normalized(vector) * size;
}

/// The segment's nearest point.
template <class V>
V ProjectPointOnLineSegment(V point, V firstPoint, V secondPoint) {
    const V segment = secondPoint - firstPoint;
    const V offset = point - firstPoint;
    if (Dot(offset, segment) <= 0) {
        return firstPoint;
    }
    const V direction = Normalized(segment);
    const float along = Dot(offset, direction);
    return along <= Length(segment) ? firstPoint + direction * along : secondPoint;
}

float DistancePointToLine(Vector2 point, Vector2 lineDir, Vector2 linePoint);
/// `threshold` bounds twice the area of the triangle that the point makes with the line's two points.
bool PointIsOnLine(Vector2 point, Vector2 lineDir, Vector2 linePoint, float threshold);
/// The ends themselves are not on it.
bool PointIsOnSegment(Vector2 point, Vector2 firstPoint, Vector2 secondPoint, float threshold);

/// Positive behind the plane, unlike `Plane::Distance`.
float SignedDistancePlanePoint(Vector3 point, Vector3 planeNormal, Vector3 planePoint);
Vector3 ProjectPointOnPlane(Vector3 point, Vector3 planeNormal, Vector3 planePoint);
Vector3 ProjectVectorOnPlane(Vector3 vector, Vector3 planeNormal);

/// None for parallel lines.
std::optional<Vector2> LineLineIntersection(Vector2 linePoint1, Vector2 lineDir1, Vector2 linePoint2,
                                            Vector2 lineDir2);
/// Whether they cross strictly inside both. `threshold` has no effect.
bool SegmentIntersecting(Vector2 firstPoint1, Vector2 secondPoint1, Vector2 firstPoint2, Vector2 secondPoint2,
                         float threshold = 0);

/// Closes in on `b` at a pace that does not depend on the frame rate. `lambda` is per second.
template <class T>
T LerpOverTime(T a, T b, float lambda, float dt) {
    return Lerp(a, b, 1 - std::exp(-lambda * dt));
}

/// These throw `std::out_of_range` when there are no values.
float Median(std::vector<int> source);
float Median(std::vector<float> source);
double Median(std::vector<double> source);
/// The mean of two middle characters is rounded down.
float Median(std::vector<char> source);

template <class List, class Selector>
auto Median(const List& source, Selector selector) {
    std::vector<std::decay_t<std::invoke_result_t<Selector, decltype(*std::begin(source))>>> values;
    for (const auto& element : source) {
        values.push_back(std::invoke(selector, element));
    }
    return Median(std::move(values));
}

}  // namespace QXFMath
