/*
 * Builds meshes by sampling functions of (u, v) on a grid. The shape methods write a position
 * function, Painted joins it with a Paint, and Add turns the result into vertices, normals and
 * triangles. Add appends to the shared points and indices, so several parts gather in one model. A
 * Paint runs after the position is set, so it can read or move the point.
 */
#include "model.h"

namespace {

constexpr Texel kPlainTexel{123, 123};

// Crosses the central differences along u and v. u is not clamped, so a surface must also answer
// from -0.004 to 1.004. The sign depends on how the sheet is laid out; Add settles it.
Vector3 NormalOf(const Surface& surface, float u, float v) {
    constexpr float kStep = 0.004f;
    // A sheet may be pinched to a point at either end.
    v = Clamp(v, 2 * kStep, 1 - 2 * kStep);
    const Vector3 across = surface(u + kStep, v).position - surface(u - kStep, v).position;
    const Vector3 along = surface(u, v + kStep).position - surface(u, v - kStep).position;
    return Normalized(Cross(across / kStep, along / kStep));
}

Surface Painted(std::function<Vector3(float, float)> shape, const Paint& paint) {
    return [=](float u, float v) {
        Point point{shape(u, v)};
        paint(point, u, v);
        return point;
    };
}

Vector3 MiddleOf(std::span<const Point> points) {
    Vector3 sum;
    for (const Point& point : points) {
        sum += point.position;
    }
    return sum / static_cast<float>(points.size());
}

}  // namespace

// The first and last columns stay separate points even where a turn closes. A grid of 8 by 4 gives
// 45 points and 192 indices. Both counts must be above zero.
void Model::Add(const Surface& surface, Vector2Int quads, std::optional<Vector3> inside) {
    const auto first = static_cast<uint32_t>(points.size());
    std::vector<Vector3> normals;
    for (int row = 0; row <= quads.y; ++row) {
        for (int column = 0; column <= quads.x; ++column) {
            const Vector2 at = Vector2(column, row) / Vector2(quads);
            points.push_back(surface(at.x, at.y));
            normals.push_back(NormalOf(surface, at.x, at.y));
        }
    }
    // Taken after the last push_back, which may move the points.
    const std::span<Point> added = std::span(points).subspan(first);
    const Vector3 middle = inside.value_or(MiddleOf(added));
    // The whole sheet votes on its side, so a few points that lean inward do not decide it.
    float outwardness = 0;
    for (size_t i = 0; i < added.size(); ++i) {
        outwardness += Dot(normals[i], added[i].position - middle);
    }
    const bool reversed = outwardness < 0;
    for (size_t i = 0; i < added.size(); ++i) {
        if (added[i].normal == Vector3()) {
            added[i].normal = reversed ? -normals[i] : normals[i];
        }
    }
    // Swapping the two steps flips the winding along with the normals: in an 8-wide grid the
    // triangle 0, 1, 10 becomes 0, 9, 10.
    const uint32_t across = reversed ? quads.x + 1 : 1;
    const uint32_t along = reversed ? 1 : quads.x + 1;
    for (int row = 0; row < quads.y; ++row) {
        for (int column = 0; column < quads.x; ++column) {
            const uint32_t corner = first + row * (quads.x + 1) + column;
            const uint32_t opposite = corner + across + along;
            indices.insert(indices.end(),
                           {corner, corner + across, opposite, corner, opposite, corner + along});
        }
    }
}

void Model::AddBall(Vector3 centre, Vector3 radii, const Paint& paint, Vector2Int quads, Vector3 degrees) {
    const Quaternion turn = FromEuler(degrees);
    auto shape = [=](float u, float v) {
        return centre + turn * ((Around(u) * std::sin(v * kPi) + kUp * std::cos(v * kPi)) * radii);
    };
    Add(Painted(shape, paint), quads);
}

void Model::AddLimb(Vector3 from, Vector3 to, Vector2 radii, const Paint& paint) {
    // Two rows round each end and one between them.
    constexpr int kRows = 5;
    constexpr float kCap = 2.f / kRows;
    const Vector3 axis = Normalized(to - from);
    // The helper must not be parallel to the limb, or the cross product would vanish.
    const Vector3 side = Normalized(Cross(axis, std::abs(axis.z) < 0.9f ? kForward : kUp));
    auto share = [](float v) { return InverseLerp(kCap, 1 - kCap, v); };
    auto shape = [=](float u, float v) {
        // The angle is 0 at the first tip, a quarter turn from v = 0.4 to 0.6 and a half turn at
        // the last tip, so the rod reaches one radius beyond both ends.
        const float angle = (InverseLerp(0, kCap, v) + InverseLerp(1 - kCap, 1, v)) * kPi / 2;
        const Vector3 out = side * Around(u).x + Cross(axis, side) * Around(u).z;
        const float radius = Lerp(radii.x, radii.y, share(v));
        return Lerp(from, to, share(v)) + (out * std::sin(angle) - axis * std::cos(angle)) * radius;
    };
    Add(Painted(shape, [=](Point& point, float u, float v) { paint(point, u, share(v)); }), {8, kRows});
}

void Model::AddTurned(const std::vector<Vector2>& outline, float depth, const Paint& paint, int sides) {
    const int rows = static_cast<int>(outline.size()) - 1;
    auto shape = [=](float u, float v) {
        // At v = 1 the last segment is used with a fraction of 1, as no point follows the last.
        const int row = Clamp(FloorToInt(v * rows), 0, rows - 1);
        const Vector2 at = LerpUnclamped(outline[row], outline[row + 1], v * rows - row);
        return Around(u) * Vector3(at.x, 0, at.x * depth) + kUp * at.y;
    };
    Add(Painted(shape, paint), {sides, rows});
}

void Model::AddWire(const std::function<Vector3(float)>& path, float radius, const Paint& paint, int steps) {
    // The normal of the path's plane. The three points must not lie on one line.
    const Vector3 across = Normalized(Cross(path(0.3f) - path(0), path(0.6f) - path(0)));
    auto shape = [=](float u, float v) {
        const Vector3 side = Cross(across, Normalized(path(v + 0.01f) - path(v - 0.01f)));
        return path(v) + (across * Around(u).x + side * Around(u).z) * radius;
    };
    Add(Painted(shape, paint), {5, steps});
}

Vector3 Around(float u) {
    return {std::sin(2 * kPi * u), 0, -std::cos(2 * kPi * u)};
}

Color Rgb(uint32_t hex) {
    return {(hex >> 16) / 255.f, (hex >> 8 & 255) / 255.f, (hex & 255) / 255.f};
}

Paint Plain(Color color, Bone bone) {
    return [=](Point& point, float, float) {
        point.texel = kPlainTexel;
        point.color = color;
        point.bone = bone;
    };
}

float Sample(const std::vector<float>& values, float x) {
    // Needs two values or more. With five, x = 0.3 gives place 1.2, so values 1 and 2 are blended
    // by smoothstep(0.2), about 0.1.
    const float place = Clamp01(x) * (values.size() - 1);
    const size_t index = std::min<size_t>(FloorToInt(place), values.size() - 2);
    return Lerp(values[index], values[index + 1], glm::smoothstep(0.f, 1.f, place - index));
}
