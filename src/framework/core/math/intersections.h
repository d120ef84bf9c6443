#pragma once

#include "framework/core/math/plane.h"

/// Where two planes meet.
struct PlanePlaneIntersection {
    enum class Type { None, Line, Plane };

    PlanePlaneIntersection(const Plane& p0, const Plane& p1);

    Type type = Type::None;
    Vector3 O;  ///< A point of the line.
    Vector3 D;  ///< The line's direction.
};

/// Where a plane cuts or touches a sphere.
struct PlaneSphereIntersection {
    enum class eType { None, Circle, Point };

    PlaneSphereIntersection(const Plane& p, Vector3 center, float radius);

    Vector3 normal() const { return plane.normal; }
    /// The circle's nearest point.
    Vector3 ProjectOnCircle(Vector3 point) const;

    eType type = eType::None;
    float distance;   ///< Of the sphere's centre from the plane; signed.
    Vector3 onPlane;  ///< The circle's centre.
    float circleRadius = 0;
    Plane plane;
};

/// Where the endless line `origin` + t `direction` meets a sphere. Points and parameters are infinite if it
/// does not.
struct LineSphereIntersection {
    enum class eType { None, OnePoint, TwoPoints };

    LineSphereIntersection(Vector3 origin, Vector3 direction, Vector3 center, float radius);

    /// Only an editor would draw it.
    void DrawGizmo(float /*size*/, std::string_view /*label*/) const {}

    eType type = eType::None;
    float t0 = std::numeric_limits<float>::infinity();
    float t1 = t0;
    Vector3 I0{t0};
    Vector3 I1{t1};
};

/// Where the ray `origin` + t `direction` first meets a sphere, or last did if that is wholly behind it.
struct RaySphereIntersection {
    enum class eType { None, InFront, Behind };

    RaySphereIntersection(Vector3 origin, Vector3 direction, Vector3 center, float radius);

    /// Only an editor would draw it.
    void DrawGizmo(float /*size*/, std::string_view /*label*/) const {}

    eType type = eType::None;
    Vector3 I;
    float t = 0;
};
