#include "engine/render/painter.h"

#include <GLES3/gl3.h>

#include "engine/render/programs.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr uint32_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};
constexpr int kOutlineCopies = 8;
/// As a fraction of the picture's height.
constexpr float kOutlineWidth = 0.004f;
/// Of the clip space's w, below which a corner is taken to be too near the eye to be placed.
constexpr float kNearestDepth = 1e-4f;
/// In pixels: far more than the device's rounding of corners could move an edge.
constexpr float kSnapMargin = 1.f / 16;
/// A batch with this many indices takes the processor long enough to prepare that the device had better begin
/// on what comes before it.
constexpr size_t kManyIndices = 6000;

void BindVertexLayout() {
    static GLuint buffers[2] = {};
    if (buffers[0]) {
        return;
    }
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    GLuint location = 0;
    auto attribute = [&](int count, GLenum type, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, count, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<void*>(offset));
    };
    attribute(3, GL_FLOAT, offsetof(Vertex, position));
    attribute(2, GL_FLOAT, offsetof(Vertex, uv));
    attribute(4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    attribute(4, GL_UNSIGNED_BYTE, offsetof(Vertex, skin));
    attribute(4, GL_UNSIGNED_BYTE, offsetof(Vertex, hair));
    attribute(4, GL_FLOAT, offsetof(Vertex, extra));
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
}

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

void SetArea(void (*set)(GLint, GLint, GLsizei, GLsizei), const Rect& area) {
    const Vector2Int min(RoundToInt(area.x), RoundToInt(area.y));
    set(min.x, min.y, std::max(0, RoundToInt(area.Max().x) - min.x),
        std::max(0, RoundToInt(area.Max().y) - min.y));
}

/// Whether a triangle with these corners in pixels plainly shows its back. The front is clockwise, so the
/// back turns anticlockwise. The device snaps corners to a fraction of a pixel, which may turn a sliver
/// round: those are its to decide. False if a corner is NaN.
bool TurnsAway(Vector2 a, Vector2 b, Vector2 c) {
    const Vector2 ab = b - a;
    const Vector2 ac = c - a;
    const double twiceArea = double{ab.x} * ac.y - double{ab.y} * ac.x;
    if (!(twiceArea > 0)) {
        return false;
    }
    const double longest = std::max({SquaredLength(ab), SquaredLength(ac), SquaredLength(c - b)});
    return twiceArea * twiceArea > longest * (kSnapMargin * kSnapMargin);
}

}  // namespace

void Shape::Clear() {
    points.clear();
    indices.clear();
}

void Shape::AddQuad(const Rect& area, const Rect& uv) {
    for (uint32_t index : kQuadIndices) {
        indices.push_back(static_cast<uint32_t>(points.size()) + index);
    }
    for (Vector2 corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        points.push_back({area.Min() + area.Size() * corner, uv.Min() + uv.Size() * corner});
    }
}

void Shape::AddTriangle(Point a, Point b, Point c) {
    for (const Point& point : {a, b, c}) {
        indices.push_back(static_cast<uint32_t>(points.size()));
        points.push_back(point);
    }
}

Color32 Premultiplied(Color color) {
    const float alpha = Clamp01(color.a);
    return Color32::From((color * alpha).WithAlpha(alpha));
}

float Painter::PixelsPerUnit(const Matrix4& world) const {
    const float clipPerUnit =
        Length(Vector3(viewProjection[0][1], viewProjection[1][1], viewProjection[2][1]));
    const float distance = std::max(std::abs((viewProjection * world[3]).w), 1e-3f);
    return std::max(Length(Vector3(world[0])), Length(Vector3(world[1]))) * clipPerUnit / distance *
           area.height / 2;
}

void Painter::AddShape(const Brush& brush, const Shape& shape, const Matrix4& world,
                       const TextureRegion& region, Color32 color, Vector2 shift) {
    const std::span<Vertex> added = Add(brush, shape.points.size(), shape.indices);
    const Vector4 corners(region.origin, region.origin + region.size);
    for (size_t i = 0; i < added.size(); ++i) {
        const Shape::Point& point = shape.points[i];
        added[i] = {.position = MultiplyPoint(world, {point.position + shift, 0}),
                    .uv = region.Map(point.uv),
                    .color = color,
                    .extra = brush.program == Program::Blur ? corners : Vector4(point.position, 0, 0)};
    }
}

void Painter::Draw(const Shape& shape, const Matrix4& world, const TextureRegion& region, Color color,
                   const Look& look) {
    color = look.Tint(color);
    if (!(color.a > 0) && !drawingMask) {
        return;
    }
    const Brush silhouette{region.texture, Program::Silhouette};
    if (const Color outline = look.GetColor(Properties::outlineColor); outline.a > 0 && !drawingMask) {
        const float width = kOutlineWidth * area.height / std::max(PixelsPerUnit(world), 1e-3f);
        for (int i = 0; i < kOutlineCopies; ++i) {
            const float angle = 2 * kPi * static_cast<float>(i) / kOutlineCopies;
            AddShape(silhouette, shape, world, region, Premultiplied(outline.WithAlpha(outline.a * color.a)),
                     Vector2(std::cos(angle), std::sin(angle)) * width);
        }
    }
    Brush brush{region.texture};
    Color32 premultiplied = Premultiplied(color);
    const Shading shading = look.material.GetShading();
    if (shading == Shading::Additive) {
        premultiplied.a = 0;
    } else if (shading == Shading::Hole || shading == Shading::Blur) {
        const PropertyId id = shading == Shading::Hole ? Properties::hole : Properties::radius;
        brush.program = shading == Shading::Hole ? Program::Hole : Program::Blur;
        brush.parameter = look.Source(id).GetVector(id);
    }
    if (look.Silhouette()) {
        brush.program = Program::Silhouette;
        brush.secondTexture = 0;
    }
    // Blending an opaque colour gives that colour exactly, so leaving it out changes no pixel.
    brush.opaque = region.opaque && brush.program == Program::Plain && premultiplied.a == 255 && !drawingMask;
    AddShape(brush, shape, world, region, premultiplied);
    if (const float light = look.Float(Properties::emission) * color.a; light > 0) {
        AddShape(silhouette, shape, world, region, Color32::From({light, light, light, 0}));
    }
}

void Painter::DrawQuad(const std::array<Vector3, 4>& corners, const TextureRegion& region, Color32 color) {
    const std::span<Vertex> added = Add({region.texture}, 4, kQuadIndices);
    for (int i = 0; i < 4; ++i) {
        added[i] = {corners[i], region.Map({i >= 2, i == 1 || i == 2}), color};
    }
}

std::span<Vertex> Painter::Add(const Brush& brush, size_t vertexCount, std::span<const uint32_t> triangles,
                               bool reversed) {
    const Stencil stencil = drawingMask ? Stencil::Raise : Stencil::Test;
    const int maskDepth = static_cast<int>(masks.size()) - drawingMask;
    if (batches.empty() || batches.back().brush != brush || batches.back().stencil != stencil ||
        batches.back().maskDepth != maskDepth || batches.back().scissor != scissor) {
        batches.push_back({brush, stencil, maskDepth, indices.size(), 0, scissor});
    }
    const auto base = static_cast<uint32_t>(vertices.size());
    const size_t first = indices.size();
    indices.resize(first + triangles.size());
    for (size_t i = 0; i < triangles.size(); ++i) {
        indices[first + i] = base + triangles[reversed ? triangles.size() - 1 - i : i];
    }
    batches.back().indexCount += triangles.size();
    vertices.resize(base + vertexCount);
    return std::span(vertices).subspan(base);
}

std::span<Vertex> Painter::AddSolid(const Brush& brush, std::span<const Vector3> positions,
                                    std::span<const uint32_t> triangles, bool reversed) {
    placed.resize(positions.size());
    const Vector2 half = area.Size() / 2.f;
    for (size_t i = 0; i < positions.size(); ++i) {
        const Vector4 clip = viewProjection * Vector4(positions[i], 1);
        // NaN marks a corner too near the eye or behind it, whose triangles are left to the device.
        placed[i] = clip.w > kNearestDepth ? Vector2(clip) / clip.w * half : Vector2(std::nanf(""));
    }
    facing.clear();
    const size_t count = triangles.size() / 3;
    for (size_t t = 0; t < count; ++t) {
        // In the order in which `Add` would give them.
        const size_t first = 3 * (reversed ? count - 1 - t : t);
        uint32_t a = triangles[first];
        const uint32_t b = triangles[first + 1];
        uint32_t c = triangles[first + 2];
        if (reversed) {
            std::swap(a, c);
        }
        if (std::max({a, b, c}) >= placed.size() || !TurnsAway(placed[a], placed[b], placed[c])) {
            facing.push_back(a);
            facing.push_back(b);
            facing.push_back(c);
        }
    }
    return Add(brush, positions.size(), facing);
}

void Painter::BeginMask() {
    masks.emplace_back(batches.size(), batches.size());
    drawingMask = true;
}

void Painter::EndMask() {
    masks.back().second = batches.size();
    drawingMask = false;
}

void Painter::PopMask() {
    for (size_t i = masks.back().first; i < masks.back().second; ++i) {
        Batch again = batches[i];
        again.stencil = Stencil::Lower;
        ++again.maskDepth;
        batches.push_back(again);
    }
    masks.pop_back();
}

void Painter::Begin(const Ref<Camera>& passCamera, const Matrix4& matrix, const Rect& pixelRect) {
    camera = passCamera;
    viewProjection = matrix;
    area = pixelRect;
    scissor = {};
    vertices.clear();
    indices.clear();
    batches.clear();
    masks.clear();
    drawingMask = false;
}

int Painter::Finish() {
    BindVertexLayout();
    glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STREAM_DRAW);
    SetArea(glViewport, area);
    // The processor takes a while to prepare many triangles, and a device that draws on threads of its own
    // can meanwhile draw what comes before them, which is often a backdrop. Every flush wakes all those
    // threads, so there is one at most.
    bool flushed = false;
    for (const Batch& batch : batches) {
        if (!flushed && batch.indexCount >= kManyIndices && &batch != &batches.front()) {
            glFlush();
            flushed = true;
        }
        Submit(batch);
    }
    return static_cast<int>(batches.size());
}

void Painter::Submit(const Batch& batch) const {
    const Brush& brush = batch.brush;
    const bool isMask = batch.stencil != Stencil::Test;
    UseProgram(isMask ? Program::Mask : brush.program, viewProjection, brush.parameter);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, brush.secondTexture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, brush.texture);
    // A mask draws nothing, which only blending can keep.
    Switch(GL_BLEND, isMask || !brush.opaque);
    // Only figures use depth: everything else is seen in the order of drawing.
    Switch(GL_DEPTH_TEST, brush.program == Program::Figure);
    Switch(GL_CULL_FACE, brush.program == Program::Figure);
    Switch(GL_SCISSOR_TEST, batch.scissor != Rect());
    SetArea(glScissor, batch.scissor);
    Switch(GL_STENCIL_TEST, isMask || batch.maskDepth > 0);
    glStencilFunc(GL_EQUAL, batch.maskDepth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, !isMask ? GL_KEEP : batch.stencil == Stencil::Raise ? GL_INCR : GL_DECR);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(batch.firstIndex * sizeof(uint32_t)));
}

}  // namespace engine
