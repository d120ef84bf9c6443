#pragma once

#include <filesystem>
#include <functional>

#include "skeleton.h"

/// Textures are this many pixels square. A `Texel` is a place on one as its SVG counts: from the top left.
constexpr float kTextureSide = 128;
using Texel = Vector2;

struct Point {
    Vector3 position;
    Texel texel;
    Color color = Color::White();
    Bone bone = Bone::Pelvis;
    Bone secondBone = Bone::Pelvis;
    float secondWeight = 0;
    /// Left at zero, it is worked out from the surface.
    Vector3 normal;
};

/// A sheet over the unit square of (u, v).
using Surface = std::function<Point(float u, float v)>;
/// Sets a point's texel, colour and bones.
using Paint = std::function<void(Point& point, float u, float v)>;

/// A mesh in the engine's space.
struct Model {
    struct BlendShape {
        std::string name;
        std::vector<Vector3> offsets;
    };

    /// Adds a grid of quads, which faces away from `inside`; without that, from its own middle.
    void Add(const Surface& surface, Vector2Int quads, std::optional<Vector3> inside = {});
    /// Figures are drawn some 160 pixels tall, so a small ball needs few quads. An even number of rows keeps
    /// the ring round its middle, where the outline runs.
    void AddBall(Vector3 centre, Vector3 radii, const Paint& paint, Vector2Int quads = {8, 4},
                 Vector3 degrees = {});
    /// A tapering rod with round ends. Its v runs from `from` to `to`.
    void AddLimb(Vector3 from, Vector3 to, Vector2 radii, const Paint& paint);
    /// Turns an outline of (radius, height) about the y axis. Its u is 0.5 in front, and rises to the
    /// viewer's right. `depth` flattens it along z.
    void AddTurned(const std::vector<Vector2>& outline, float depth, const Paint& paint, int sides = 12);
    /// A round wire along a closed or open path over 0..1.
    void AddWire(const std::function<Vector3(float)>& path, float radius, const Paint& paint, int steps = 14);

    std::vector<Point> points;
    std::vector<uint32_t> indices;
    std::vector<BlendShape> blendShapes;
    bool isSkinned = false;
};

/// The horizontal direction at `u` of a turn that starts and ends behind the figure.
Vector3 Around(float u);
Color Rgb(uint32_t hex);
/// One colour on one bone, from a texel that faces and hair leave white, and their masks black.
Paint Plain(Color color, Bone bone = Bone::Pelvis);
/// The value at `x` of a smooth line through evenly spaced `values`, from 0 to 1.
float Sample(const std::vector<float>& values, float x);

void WriteGltf(const Model& model, const std::filesystem::path& path);
