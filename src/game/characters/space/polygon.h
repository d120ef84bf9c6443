#pragma once

#include <span>

#include "framework/core/prelude.h"

class Triangle;

/// A flat outline that can be cut into triangles, one ear at a time.
class Polygon {
public:
    explicit Polygon(std::vector<Vector2> points) : Points(std::move(points)) {}

    /// The signed angle at B from BA to BC, in radians above -pi and up to pi.
    static float GetAngle(float Ax, float Ay, float Bx, float By, float Cx, float Cy);
    static bool FormsEar(std::span<const Vector2> points, int A, int B, int C);

    /// Negative when the corners run counter-clockwise with y up.
    float SignedPolygonArea() const;
    /// Clockwise with y down, that is: counter-clockwise as the game draws it.
    void OrientPolygonClockwise();
    /// The edges of an oriented polygon count as inside.
    bool PointInPolygon(float x, float y) const;

    /// These two are false if it has no ear, as when its edges cross.
    bool FindEar(int& A, int& B, int& C) const;
    bool RemoveEar(std::vector<Triangle>& triangles);
    void RemovePointFromArray(int target);

    std::vector<Vector2> Points;
};

/// One of the triangles of an outline.
class Triangle : public Polygon {
public:
    Triangle(Vector2 p0, Vector2 p1, Vector2 p2) : Polygon({p0, p1, p2}) {}

    /// Looks its corners up in the outline; false unless all three are there.
    bool SetIndices(std::span<const Vector2> points);

    /// The corners' places in the outline.
    int A = 0;
    int B = 0;
    int C = 0;
};
