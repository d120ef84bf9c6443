#pragma once

#include <array>
#include <span>

#include "engine/render/material.h"

namespace engine {

class Camera;

struct Vertex {
    Vector3 position;  ///< In the world; in pixels for an overlay.
    Vector2 uv;        ///< On the device texture.
    Color32 color;     ///< Premultiplied. With no alpha it adds light.
    Color32 skin;
    Color32 hair;
    Vector4 extra;  ///< What the program needs besides.
};

enum class Program { Plain, Silhouette, Hole, Blur, Mask, Figure };

/// Triangles with equal brushes, one after the other, are one draw call.
struct Brush {
    bool operator==(const Brush&) const = default;

    unsigned texture = 0;
    Program program = Program::Plain;
    unsigned secondTexture = 0;
    Vector4 parameter;
    /// Replaces what lies behind instead of blending with it, so that a software rasteriser need not read
    /// the target, nor keep what an earlier draw left where this covers it.
    bool opaque = false;
};

/// Flat triangles in an object's own space, which `Painter::Draw` places, colours and textures.
struct Shape {
    struct Point {
        Vector2 position;
        Vector2 uv;  ///< In the picture's own coordinates.
    };

    void Clear();
    void AddQuad(const Rect& area, const Rect& uv = {0, 0, 1, 1});
    void AddTriangle(Point a, Point b, Point c);

    std::vector<Point> points;
    std::vector<uint32_t> indices;
};

Color32 Premultiplied(Color color);

/// Gathers the triangles of one pass, in the order in which they are to be seen.
class Painter {
public:
    /// Empty while overlays are drawn.
    const Ref<Camera>& GetCamera() const { return camera; }
    /// How many screen pixels one unit of an object's space covers.
    float PixelsPerUnit(const Matrix4& world) const;

    /// Draws as the material says, with its emission and outline.
    void Draw(const Shape& shape, const Matrix4& world, const TextureRegion& region, Color color,
              const Look& look);
    /// Corners in the order bottom left, top left, top right, bottom right.
    void DrawQuad(const std::array<Vector3, 4>& corners, const TextureRegion& region, Color32 color);
    /// Adds triangles, and gives their vertices to fill in before the next call. For `Program::Figure` the
    /// front is clockwise, unless `reversed`.
    std::span<Vertex> Add(const Brush& brush, size_t vertexCount, std::span<const uint32_t> indices,
                          bool reversed = false);
    /// The same for a solid whose vertices will lie at `positions` in the world, and whose back is culled:
    /// triangles that plainly turn their back to the camera are left out here, which saves a software
    /// rasteriser their work on the main thread. Those nearly edge-on are left to the device to cull.
    std::span<Vertex> AddSolid(const Brush& brush, std::span<const Vector3> positions,
                               std::span<const uint32_t> indices, bool reversed = false);

    /// What is drawn between `BeginMask` and `EndMask` is not seen, but confines all that follows until
    /// `PopMask`.
    void BeginMask();
    void EndMask();
    void PopMask();
    /// Cuts all that follows to a rectangle in pixels of the target; `Rect()` cuts nothing.
    void SetScissor(const Rect& pixels) { scissor = pixels; }

private:
    friend class Graphics;

    enum class Stencil { Test, Raise, Lower };

    struct Batch {
        Brush brush;
        Stencil stencil;
        int maskDepth;
        size_t firstIndex;
        size_t indexCount;
        Rect scissor;
    };

    void Begin(const Ref<Camera>& passCamera, const Matrix4& matrix, const Rect& pixelRect);
    /// Sends everything to the device, and returns the number of draw calls. The pictures that it shows are
    /// in their places by then (`Texture::FinishRasters`).
    int Finish();
    void AddShape(const Brush& brush, const Shape& shape, const Matrix4& world, const TextureRegion& region,
                  Color32 color, Vector2 shift = {});
    void Submit(const Batch& batch) const;

    Ref<Camera> camera;
    Matrix4 viewProjection;
    Rect area;
    Rect scissor;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
    std::vector<std::pair<size_t, size_t>> masks;  ///< The batches that drew each open mask.
    bool drawingMask = false;
    /// Scratch for `AddSolid`: where each position lies on the target, in pixels, and its kept triangles.
    std::vector<Vector2> placed;
    std::vector<uint32_t> facing;
};

}  // namespace engine
