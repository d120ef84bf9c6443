#include "framework/core/math/geometry.h"

#include "engine/core/debug_lines.h"
#include "framework/core/math/vector_extensions.h"

namespace Geometry {

std::vector<Vector3> GenerateCirclePoints(Vector3 center, float radius, Vector3 axis, int segments) {
    if (segments < 1) {
        throw std::out_of_range("A circle needs at least one segment");
    }
    const Quaternion step = AngleAxis(360.f / static_cast<float>(segments), axis);
    Vector3 spoke = Normalized(Cross(Vector3Extensions::MostNormalAxis(axis), axis)) * radius;
    std::vector<Vector3> points;
    for (int i = 0; i < segments; ++i) {
        points.push_back(center + spoke);
        spoke = step * spoke;
    }
    return points;
}

void DrawCircle(Vector3 center, float radius, Vector3 axis, const LineFunction& drawLine, int segments) {
    const std::vector<Vector3> points = GenerateCirclePoints(center, radius, axis, segments);
    for (size_t i = points.size() - 1; i > 0; --i) {
        drawLine(points[i], points[i - 1]);
    }
    drawLine(points.front(), points.back());
}

void DrawCircleGizmo(Vector3 center, float radius, Color color, int segments) {
    const auto drawLine = [color](Vector3 from, Vector3 to) { DebugLines::Draw(from, to, color); };
    DrawCircle(center, radius, kUp, drawLine, segments);
}

void DrawLineSphere(Vector3 center, float radius, const LineFunction& drawLine, int lineSegments) {
    for (const Vector3& axis : {kUp, kForward, kRight}) {
        DrawCircle(center, radius, axis, drawLine, lineSegments);
    }
}

}  // namespace Geometry

namespace GizmosExtensions {

void DrawMarker(Vector3 position, float size, Color color, float /*duration*/, bool /*depthTest*/) {
    for (const Vector3& axis : {kUp, kRight, kForward}) {
        const Vector3 arm = axis * (size / 2);
        DebugLines::Draw(position + arm, position - arm, color);
    }
}

void DrawVector(Vector3 position, Vector3 direction, float markerSize, Color color, float duration,
                bool depthTest) {
    DebugLines::Draw(position, position + direction, color);
    DrawMarker(position + direction, markerSize, color, duration, depthTest);
}

void DrawTriangle(Vector3 a, Vector3 b, Vector3 c, Color color) {
    DebugLines::Draw(a, b, color);
    DebugLines::Draw(b, c, color);
    DebugLines::Draw(c, a, color);
}

}  // namespace GizmosExtensions
