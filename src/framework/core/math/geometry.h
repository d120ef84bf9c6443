#pragma once

#include <functional>
#include <vector>

#include "framework/core/prelude.h"

/// Circles and spheres made of lines. Fewer than one segment throws `std::out_of_range`.
namespace Geometry {

using LineFunction = std::function<void(Vector3, Vector3)>;

std::vector<Vector3> GenerateCirclePoints(Vector3 center, float radius, Vector3 axis, int segments);
void DrawCircle(Vector3 center, float radius, Vector3 axis, const LineFunction& drawLine, int segments);
/// A level circle of debug lines.
void DrawCircleGizmo(Vector3 center, float radius, Color color, int segments);
/// One circle round each axis.
void DrawLineSphere(Vector3 center, float radius, const LineFunction& drawLine, int lineSegments);

}  // namespace Geometry

/// Figures of debug lines. They show for one frame and over everything, whatever `duration` and `depthTest`.
namespace GizmosExtensions {

/// A cross along the three axes.
void DrawMarker(Vector3 position, float size, Color color, float duration = 0, bool depthTest = true);
/// A line with a marker at its tip.
void DrawVector(Vector3 position, Vector3 direction, float markerSize, Color color, float duration = 0,
                bool depthTest = true);
void DrawTriangle(Vector3 a, Vector3 b, Vector3 c, Color color);

}  // namespace GizmosExtensions
