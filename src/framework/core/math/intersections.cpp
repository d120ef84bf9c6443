#include "framework/core/math/intersections.h"

#include "framework/core/math/vector_extensions.h"

namespace {

constexpr float kParallelCosine = 0.9999f;
constexpr float kSamePlaneSquaredGap = 1e-6f;
constexpr float kTouchingDiscriminant = 1e-4f;

/// A line meets a sphere at the parameters (middle +- sqrt(discriminant)) / divisor.
struct SphereEquation {
    SphereEquation(Vector3 origin, Vector3 direction, Vector3 center, float radius)
        : middle(2 * Dot(direction, center - origin)),
          divisor(2 * SquaredLength(direction)),
          discriminant(middle * middle - 2 * divisor * (SquaredLength(center - origin) - radius * radius)) {}

    float middle;
    float divisor;
    float discriminant;
};

}  // namespace

PlanePlaneIntersection::PlanePlaneIntersection(const Plane& p0, const Plane& p1) {
    const float cosine = Dot(p0.normal, p1.normal);
    const float d0 = p0.distanceToOrigin;
    const float d1 = p1.distanceToOrigin;
    if (std::abs(cosine) >= kParallelCosine) {
        const float gap = d0 - (cosine >= 0 ? d1 : -d1);
        type = gap * gap < kSamePlaneSquaredGap ? Type::Plane : Type::None;
        return;
    }
    type = Type::Line;
    O = (p0.normal * (cosine * d1 - d0) + p1.normal * (cosine * d0 - d1)) * (1 / (1 - cosine * cosine));
    D = Normalized(Cross(p0.normal, p1.normal));
}

PlaneSphereIntersection::PlaneSphereIntersection(const Plane& p, Vector3 center, float radius)
    : distance(p.Distance(center)), onPlane(p.ProjectedPoint(center)), plane(p) {
    if (radius * radius > distance * distance) {
        type = eType::Circle;
        circleRadius = std::sqrt(radius * radius - distance * distance);
    } else if (Vector2Extensions::IsAlmost(std::abs(distance), radius)) {
        type = eType::Point;
    }
}

Vector3 PlaneSphereIntersection::ProjectOnCircle(Vector3 point) const {
    return onPlane + Normalized(plane.ProjectedPoint(point) - onPlane) * circleRadius;
}

LineSphereIntersection::LineSphereIntersection(Vector3 origin, Vector3 direction, Vector3 center,
                                               float radius) {
    const auto [middle, divisor, discriminant] = SphereEquation(origin, direction, center, radius);
    if (discriminant < 0) {
        return;
    }
    const bool touches = discriminant < kTouchingDiscriminant;
    const float root = touches ? 0 : std::sqrt(discriminant);
    type = touches ? eType::OnePoint : eType::TwoPoints;
    t0 = (middle - root) / divisor;
    t1 = (middle + root) / divisor;
    I0 = origin + direction * t0;
    I1 = origin + direction * t1;
}

RaySphereIntersection::RaySphereIntersection(Vector3 origin, Vector3 direction, Vector3 center,
                                             float radius) {
    const auto [middle, divisor, discriminant] = SphereEquation(origin, direction, center, radius);
    if (discriminant < 0) {
        return;
    }
    const float root = std::sqrt(discriminant);
    t = (middle >= root ? middle - root : middle + root) / divisor;
    type = t >= 0 ? eType::InFront : eType::Behind;
    I = origin + direction * t;
}
