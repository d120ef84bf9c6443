#pragma once

#include <optional>

#include "framework/core/prelude.h"

namespace engine {
class Camera;
}  // namespace engine

/// Tolerances, lines and segments in the plane.
namespace Vector2Extensions {

/// Within 1e-5.
bool IsZero(float f);
bool IsAlmost(float f1, float f2);
float Cross(Vector2 u, Vector2 v);
float Dot(Vector2 u, Vector2 v);

/// Lays the vector in the named plane, at the given place on the third axis.
Vector3 ToXY(Vector2 v2, float z = 0);
Vector3 ToXZ(Vector2 v2, float y = 0);
Vector3 ToYZ(Vector2 v2, float x = 0);
void ToXY(Vector2 v2, Vector3& result, float z = 0);
void ToXZ(Vector2 v2, Vector3& result, float y = 0);
void ToYZ(Vector2 v2, Vector3& result, float x = 0);

/// Where the lines p0 + s k0 and p1 + t k1 meet. `result` is left alone if they do not.
bool Intersection(Vector2& result, Vector2 p0, Vector2 k0, Vector2 p1, Vector2 k1);
/// Touching counts. The ratios tell where the two lines cross along each segment, and are -1 for parallel
/// ones; `intersection` is zero on a miss.
bool LineSegmentsIntersect(Vector2 p0, Vector2 p1, Vector2 q0, Vector2 q1, Vector2& intersection,
                           float& ratioP, float& ratioQ);
/// x is the ratio along the line from `origin` to `end`, y the distance from it.
Vector2 PointToLineDistance(Vector2 pointPosition, Vector2 origin, Vector2 end);
float PointToSegmentDistance(Vector2 pointPosition, Vector2 origin, Vector2 end);
Vector2 LerpOverTime(Vector2 source, Vector2 target, float smoothing, float dt);
/// Sets `v` to the world's x and y where the ray through the pointer begins.
void PutAtMousePosition(Vector2& v, const Ref<Camera>& cam);

}  // namespace Vector2Extensions

/// Conversions, angles and intersections in space.
namespace Vector3Extensions {

Vector2 FromXY(Vector3 v3);
Vector2 FromXZ(Vector3 v3);
Vector2 FromYZ(Vector3 v3);
/// Sets the third axis to zero.
Vector3 ToXY(Vector3 v3);
Vector3 ToXZ(Vector3 v3);
Vector3 ToYZ(Vector3 v3);

Vector3 Multiply(Vector3 vector, Vector3 other);
Vector3 LerpOverTime(Vector3 source, Vector3 target, float smoothing, float dt);
/// The fourth row and column are zero.
Matrix4 OuterProduct(Vector3 u, Vector3 v);
/// In radians; negative for a negative turn about y.
float RealAngle(Vector3 v0, Vector3 v1);

/// `Vector2Extensions::Intersection` seen from above. `result.y` is left alone.
bool IntersectionXZ(Vector3& result, Vector3 p0, Vector3 k0, Vector3 p1, Vector3 k1);
/// The nearest hit strictly in front of `origin`.
std::optional<Vector3> RayIntersectSphere(Vector3 origin, Vector3 direction, Vector3 center, float radius);

/// Of forward, right and up, the one that `v` lies least along.
Vector3 MostNormalAxis(Vector3 v);
/// Of forward, right and up, the one that `v` lies most along, either way.
Vector3 MostTangentAxis(Vector3 v);

}  // namespace Vector3Extensions

/// The closest points of two endless lines, each given by two points. Not finite for parallel lines.
struct DistanceBetween2Lines {
    /// Fills in `PA`, `PB`, `FA` and `FB`, and returns the distance between the two points.
    float ComputeDistance();

    bool OnA() const { return FA >= 0 && FA <= 1; }
    bool OnB() const { return FB >= 0 && FB <= 1; }
    float LengthA() const { return Distance(A1, A2); }
    float LengthB() const { return Distance(B1, B2); }

    Vector3 A1;
    Vector3 A2;
    Vector3 B1;
    Vector3 B2;
    Vector3 PA;
    Vector3 PB;
    float FA = 0;  ///< Where `PA` is, from 0 at `A1` to 1 at `A2`.
    float FB = 0;
};
