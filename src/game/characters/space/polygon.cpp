/*
 * Cuts a simple outline into triangles by removing ears, which are convex corners whose triangle
 * holds no other point. The tests for convexity and for containment both rest on the sign of
 * `GetAngle`, so `OrientPolygonClockwise` has to run before ears are sought. Each `RemoveEar`
 * takes one corner out of `Points`. `Triangle::SetIndices` therefore needs the untouched outline
 * to find the corners' places.
 */
#include "game/characters/space/polygon.h"

namespace {

float AngleAt(Vector2 a, Vector2 b, Vector2 c) {
    return Polygon::GetAngle(a.x, a.y, b.x, b.y, c.x, c.y);
}

bool AreSame(Vector2 a, Vector2 b) {
    // Corners closer than 0.00001 units count as one.
    constexpr float kNoDistance = 1e-10f;  // Squared.
    return SquaredLength(a - b) < kNoDistance;
}

}  // namespace

float Polygon::GetAngle(float Ax, float Ay, float Bx, float By, float Cx, float Cy) {
    const double toAx = static_cast<double>(Ax) - Bx;
    const double toAy = static_cast<double>(Ay) - By;
    const double toCx = static_cast<double>(Cx) - Bx;
    const double toCy = static_cast<double>(Cy) - By;
    // Positive for a counter-clockwise turn with y up: A (1, 0), B (0, 0), C (0, 1) gives 1, and
    // so an angle of pi/2.
    const double cross = toAx * toCy - toAy * toCx;
    // A negative zero would make a straight angle -pi.
    return static_cast<float>(std::atan2(cross == 0 ? 0.0 : cross, toAx * toCx + toAy * toCy));
}

float Polygon::SignedPolygonArea() const {
    float area = 0;
    for (size_t i = 0; i < Points.size(); ++i) {
        const Vector2 next = Points[(i + 1) % Points.size()];
        // Adds the signed area between each edge and the x axis. The square (0, 0), (1, 0), (1,
        // 1), (0, 1) adds 0, 0, -1 and 0.
        area += (next.x - Points[i].x) * (next.y + Points[i].y) / 2;
    }
    return area;
}

void Polygon::OrientPolygonClockwise() {
    if (SignedPolygonArea() >= 0) {
        std::ranges::reverse(Points);
    }
}

// Sums the angles at which the point sees the edges: a full turn from inside, zero from outside. A
// point on an edge sees that edge at +pi, which adds to the other angles only if the corners run
// counter-clockwise with y up.
bool Polygon::PointInPolygon(float x, float y) const {
    constexpr float kNoTurn = 0.000001f;
    float total = 0;
    for (size_t i = 0; i < Points.size(); ++i) {
        total += AngleAt(i == 0 ? Points.back() : Points[i - 1], {x, y}, Points[i]);
    }
    return std::abs(total) > kNoTurn;
}

bool Polygon::FormsEar(std::span<const Vector2> points, int A, int B, int C) {
    // A convex corner of an oriented outline is negative: (0, 0), (1, 0), (1, 1) gives -pi/2.
    // Inward corners are positive and straight ones are pi, so neither is an ear.
    if (AngleAt(points[A], points[B], points[C]) > 0) {
        return false;
    }
    const Triangle ear(points[A], points[B], points[C]);
    for (int i = 0; i < std::ssize(points); ++i) {
        // The ear's own corners lie on its edge and would count as inside, so they are left out.
        if (i != A && i != B && i != C && ear.PointInPolygon(points[i].x, points[i].y)) {
            return false;
        }
    }
    return true;
}

// B is the tip of the ear, between its neighbours A and C. The three hold a usable result only
// when this returns true.
bool Polygon::FindEar(int& A, int& B, int& C) const {
    const int count = static_cast<int>(Points.size());
    for (A = 0; A < count; ++A) {
        B = (A + 1) % count;
        C = (B + 1) % count;
        if (FormsEar(Points, A, B, C)) {
            return true;
        }
    }
    return false;
}

bool Polygon::RemoveEar(std::vector<Triangle>& triangles) {
    int A = 0;
    int B = 0;
    int C = 0;
    if (!FindEar(A, B, C)) {
        return false;
    }
    triangles.emplace_back(Points[A], Points[B], Points[C]);
    // Has to come after the triangle is stored, because erasing shifts the later corners. The edge
    // from A to C now closes the outline.
    RemovePointFromArray(B);
    return true;
}

void Polygon::RemovePointFromArray(int target) {
    Points.erase(Points.begin() + target);
}

// Each point is matched to one corner at most, so a triangle with two corners in the same place is
// never found. If several points match a corner, the last one seen before the search ends counts.
bool Triangle::SetIndices(std::span<const Vector2> points) {
    bool foundA = false;
    bool foundB = false;
    bool foundC = false;
    for (int i = 0; i < std::ssize(points); ++i) {
        if (AreSame(points[i], Points[0])) {
            A = i;
            foundA = true;
        } else if (AreSame(points[i], Points[1])) {
            B = i;
            foundB = true;
        } else if (AreSame(points[i], Points[2])) {
            C = i;
            foundC = true;
        }
        if (foundA && foundB && foundC) {
            return true;
        }
    }
    return false;
}
