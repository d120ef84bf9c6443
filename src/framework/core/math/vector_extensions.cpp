/*
 * Converts between plane and space vectors, and computes where lines, segments, rays and spheres
 * meet or come closest. The segment functions solve for the endless line first and then check that
 * the ratio along it lies in 0 to 1. `IntersectionXZ` drops y to reuse the plane version.
 * `DistanceBetween2Lines` keeps its results in its fields, so `ComputeDistance` has to run before
 * `OnA` or `OnB` is asked.
 */
#include "framework/core/math/vector_extensions.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "framework/core/math/qxf_math.h"

namespace Vector2Extensions {
namespace {

constexpr float kTolerance = 1e-5f;
constexpr float kShortestLine = 1e-6f;

std::optional<Vector2> FindInterSection(Vector2 p0, Vector2 k0, Vector2 p1, Vector2 k1) {
    // A vertical second line has no slope, so the lines swap places. The swapped call gets a
    // second direction whose x is not zero, so it does not swap again.
    if (k1.x == 0) {
        return k0.x == 0 ? std::nullopt : FindInterSection(p1, k1, p0, k0);
    }
    const float slope = k1.y / k1.x;
    const float convergence = k0.x * slope - k0.y;
    if (convergence == 0) {
        return std::nullopt;
    }
    // Puts p0 + s k0 into the equation of the second line and solves for s. From (0, 0) along (1,
    // 1), against the level line through (0, 2), `convergence` is -1 and s is -2 / -1 = 2, so they
    // meet at (2, 2).
    const float along = ((p0.y - p1.y) - slope * (p0.x - p1.x)) / convergence;
    return p0 + along * k0;
}

}  // namespace

bool IsZero(float f) {
    return std::abs(f) < kTolerance;
}

bool IsAlmost(float f1, float f2) {
    return IsZero(f1 - f2);
}

float Cross(Vector2 u, Vector2 v) {
    return u.x * v.y - u.y * v.x;
}

float Dot(Vector2 u, Vector2 v) {
    return engine::Dot(u, v);
}

Vector3 ToXY(Vector2 v2, float z) {
    return {v2.x, v2.y, z};
}

void ToXY(Vector2 v2, Vector3& result, float z) {
    result = ToXY(v2, z);
}

Vector3 ToXZ(Vector2 v2, float y) {
    return {v2.x, y, v2.y};
}

void ToXZ(Vector2 v2, Vector3& result, float y) {
    result = ToXZ(v2, y);
}

Vector3 ToYZ(Vector2 v2, float x) {
    return {x, v2.x, v2.y};
}

void ToYZ(Vector2 v2, Vector3& result, float x) {
    result = ToYZ(v2, x);
}

bool Intersection(Vector2& result, Vector2 p0, Vector2 k0, Vector2 p1, Vector2 k1) {
    const std::optional<Vector2> point = FindInterSection(p0, k0, p1, k1);
    result = point.value_or(result);
    return point.has_value();
}

bool LineSegmentsIntersect(Vector2 p0, Vector2 p1, Vector2 q0, Vector2 q1, Vector2& intersection,
                           float& ratioP, float& ratioQ) {
    intersection = {};
    const float denominator = Cross(p1 - p0, q1 - q0);
    // The cross product also scales with both lengths, so two perpendicular segments 0.003 long
    // give 0.000009 and count as parallel.
    if (IsZero(denominator)) {
        ratioP = -1;
        ratioQ = -1;
        return false;
    }
    // For (0, 0) to (4, 0) and (1, -1) to (1, 1) the denominator is 8 and the ratios are 2 / 8 and
    // 4 / 8, so the segments meet at (1, 0).
    ratioP = Cross(q0 - p0, q1 - q0) / denominator;
    ratioQ = Cross(q0 - p0, p1 - p0) / denominator;
    const bool onBoth = ratioP >= 0 && ratioP <= 1 && ratioQ >= 0 && ratioQ <= 1;
    if (onBoth) {
        intersection = LerpUnclamped(p0, p1, ratioP);
    }
    return onBoth;
}

Vector2 PointToLineDistance(Vector2 pointPosition, Vector2 origin, Vector2 end) {
    const float length = Distance(origin, end);
    // Avoids dividing by a length near zero. The ratio 0 makes `PointToSegmentDistance` use the
    // distance given here.
    if (length < kShortestLine) {
        return {0, Distance(pointPosition, end)};
    }
    const Vector2 direction = (end - origin) / length;
    const float along = Dot(pointPosition - origin, direction);
    return {along / length, Distance(pointPosition, origin + direction * along)};
}

float PointToSegmentDistance(Vector2 pointPosition, Vector2 origin, Vector2 end) {
    const Vector2 toLine = PointToLineDistance(pointPosition, origin, end);
    if (toLine.x < 0) {
        return Distance(pointPosition, origin);
    }
    return toLine.x > 1 ? Distance(pointPosition, end) : toLine.y;
}

Vector2 LerpOverTime(Vector2 source, Vector2 target, float smoothing, float dt) {
    return QXFMath::LerpOverTime(source, target, smoothing, dt);
}

void PutAtMousePosition(Vector2& v, const Ref<Camera>& cam) {
    v = cam->ScreenRay(Input::PointerPosition()).origin;
}

}  // namespace Vector2Extensions

namespace Vector3Extensions {
namespace {

// With `std::less`, (1, 5, 2) gives `kRight`. The comparison is strict, so three equal sizes, as
// in the zero vector, end at `kUp`.
template <class Better>
Vector3 BestAxis(Vector3 v, Better better) {
    const Vector3 size = glm::abs(v);
    if (better(size.z, size.x)) {
        return better(size.z, size.y) ? kForward : kUp;
    }
    return better(size.x, size.y) ? kRight : kUp;
}

}  // namespace

Vector2 FromXY(Vector3 v3) {
    return {v3.x, v3.y};
}

Vector2 FromXZ(Vector3 v3) {
    return {v3.x, v3.z};
}

Vector2 FromYZ(Vector3 v3) {
    return {v3.y, v3.z};
}

Vector3 ToXY(Vector3 v3) {
    return {v3.x, v3.y, 0};
}

Vector3 ToXZ(Vector3 v3) {
    return {v3.x, 0, v3.z};
}

Vector3 ToYZ(Vector3 v3) {
    return {0, v3.y, v3.z};
}

Vector3 Multiply(Vector3 vector, Vector3 other) {
    return vector * other;
}

Vector3 LerpOverTime(Vector3 source, Vector3 target, float smoothing, float dt) {
    return QXFMath::LerpOverTime(source, target, smoothing, dt);
}

Matrix4 OuterProduct(Vector3 u, Vector3 v) {
    return glm::outerProduct(Vector4(u, 0), Vector4(v, 0));
}

float RealAngle(Vector3 v0, Vector3 v1) {
    const Vector3 from = Normalized(v0);
    const Vector3 to = Normalized(v1);
    const Vector3 axis = Cross(from, to);
    // `atan2` stays precise near 0 and pi, where an arc cosine of the dot product does not. It
    // gives 0 to pi here, so the sign has to come from the axis.
    const float angle = std::atan2(Length(axis), Dot(from, to));
    return axis.y < 0 ? -angle : angle;
}

bool IntersectionXZ(Vector3& result, Vector3 p0, Vector3 k0, Vector3 p1, Vector3 k1) {
    Vector2 point;
    if (!Vector2Extensions::Intersection(point, FromXZ(p0), FromXZ(k0), FromXZ(p1), FromXZ(k1))) {
        return false;
    }
    result = Vector2Extensions::ToXZ(point, result.y);
    return true;
}

std::optional<Vector3> RayIntersectSphere(Vector3 origin, Vector3 direction, Vector3 center, float radius) {
    const float a = SquaredLength(direction);
    const float b = 2 * Dot(direction, origin - center);
    const float c = SquaredLength(origin - center) - radius * radius;
    const float discriminant = b * b - 4 * a * c;
    if (discriminant < 0) {
        return std::nullopt;
    }
    const float root = std::sqrt(discriminant);
    // `a` is not negative, so the nearer hit comes first. From inside the sphere that one lies
    // behind, and the far one is returned. A zero direction gives NaN, which fails the test.
    for (const float along : {(-b - root) / (2 * a), (-b + root) / (2 * a)}) {
        if (along > 0) {
            return origin + direction * along;
        }
    }
    return std::nullopt;
}

Vector3 MostNormalAxis(Vector3 v) {
    return BestAxis(v, std::less());
}

Vector3 MostTangentAxis(Vector3 v) {
    return BestAxis(v, std::greater());
}

}  // namespace Vector3Extensions

float DistanceBetween2Lines::ComputeDistance() {
    const Vector3 alongA = A2 - A1;
    const Vector3 alongB = B2 - B1;
    const Vector3 between = B1 - A1;
    const Vector3 normal = Cross(alongA, alongB);
    // The normal points along the shortest connection. For A from (0, 0, 0) to (2, 0, 0) and B
    // from (1, -1, 3) to (1, 1, 3) it is (0, 0, 4), both ratios are 8 / 16, and the distance is 3.
    // Ratios outside 0 to 1 are kept.
    FA = Dot(Cross(between, alongB), normal) / SquaredLength(normal);
    FB = Dot(Cross(between, alongA), normal) / SquaredLength(normal);
    PA = A1 + alongA * FA;
    PB = B1 + alongB * FB;
    return Distance(PA, PB);
}
