#include "framework/core/math/plane.h"

#include "framework/core/math/vector_extensions.h"

namespace {

constexpr float kClosestPoints = 0.001f;
constexpr float kAlignedCosine = 0.999f;

}  // namespace

Plane::Plane(Vector3 direction, Vector3 point)
    : normal(Normalized(direction)),
      distanceToOrigin(-Dot(point, normal)),
      tangent1(Normalized(Cross(Vector3Extensions::MostNormalAxis(direction), normal))),
      tangent2(Normalized(Cross(tangent1, normal))),
      onPlane(point) {}

Plane::Plane(Vector3 p0, Vector3 p1, Vector3 p2) : Plane(GetNormal(p0, p1, p2), p0) {
    P = {p0, p1, p2, p0};
}

Vector3 Plane::GetNormal(Vector3 p0, Vector3 p1, Vector3 p2) {
    const Vector3 u = P0Px(p0, p1);
    const Vector3 v = P0Px(p0, p2);
    if (std::abs(Dot(u, v)) > kAlignedCosine) {
        throw std::invalid_argument("The given points are aligned");
    }
    return Normalized(Cross(u, v));
}

Vector3 Plane::P0Px(Vector3 p0, Vector3 px) {
    if (Length(px - p0) < kClosestPoints) {
        throw std::invalid_argument("2 points are too close");
    }
    return Normalized(px - p0);
}

Plane Plane::SphereBackPlaneSeenFromPosition(Vector3 eye, Vector3 center, float radius) {
    const Vector3 toCenter = center - eye;
    const float distance = Length(toCenter);
    const Vector3 direction = toCenter / distance;
    const float pastHalfway = (distance * (distance / 2) - radius * radius) / distance;
    return {-direction, eye + toCenter / 2.f + direction * pastHalfway};
}

float Plane::Distance(Vector3 point) const {
    return Dot(point, normal) + distanceToOrigin;
}

Vector3 Plane::ProjectedPoint(Vector3 point) const {
    return point - normal * Distance(point);
}

Vector3 Plane::SymetricPoint(Vector3 point) const {
    return point - normal * (2 * Distance(point));
}

Vector3 Plane::ProjectedVector(Vector3 vector) const {
    if (!project) {
        project = Matrix4(1) - Vector3Extensions::OuterProduct(normal, normal);
    }
    return MultiplyVector(*project, vector);
}

void Plane::SetName(Vector3 position, std::string label) {
    namePos = position;
    name = std::move(label);
}
