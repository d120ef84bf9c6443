#pragma once

#include <optional>
#include <vector>

#include "framework/core/prelude.h"

/// An oriented plane with two axes of its own.
struct Plane {
    /// `direction` is the normal, of any length.
    Plane(Vector3 direction, Vector3 point);
    /// Throws `std::invalid_argument` if the points are too close or in line.
    Plane(Vector3 p0, Vector3 p1, Vector3 p2);

    static Vector3 GetNormal(Vector3 p0, Vector3 p1, Vector3 p2);
    /// The direction from `p0` to `px`.
    static Vector3 P0Px(Vector3 p0, Vector3 px);
    /// The plane of a sphere's outline as seen from `eye`, facing the eye.
    static Plane SphereBackPlaneSeenFromPosition(Vector3 eye, Vector3 center, float radius);

    /// Positive on the side that the normal points to.
    float Distance(Vector3 point) const;
    Vector3 ProjectedPoint(Vector3 point) const;
    /// The mirror image.
    Vector3 SymetricPoint(Vector3 point) const;
    Vector3 ProjectedVector(Vector3 vector) const;

    void SetName(Vector3 position, std::string label);
    /// Only an editor would draw it.
    void DrawGizmo(float /*size*/) const {}

    Vector3 normal;
    float distanceToOrigin;
    Vector3 tangent1;
    Vector3 tangent2;
    Vector3 onPlane;
    Vector3 namePos;
    std::string name;
    std::vector<Vector3> P;  ///< The closed outline of the three points that it was made from, if it was.
    mutable std::optional<Matrix4> project;  ///< Worked out at the first `ProjectedVector`.
};
