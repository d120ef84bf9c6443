#pragma once

#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Draws the layers that it sees, looking along its transform's +z. Screen points are in pixels and viewport
/// points in fractions, both from the bottom left; their z is the distance in front of the camera.
class Camera : public Component {
public:
    enum class Clearing { Color, Depth, Nothing };

    static void Describe(Type<Camera>& type);

    /// The first enabled camera whose object is tagged "MainCamera".
    static Ref<Camera> Main();
    /// The enabled cameras in the order of drawing: by `order`, then oldest first.
    static const std::vector<Ref<Camera>>& All();

    /// The part of its target that it draws.
    Rect PixelRect() const;
    float Aspect() const;
    /// Millimetres on a 24 mm high film; another way to say `fieldOfView`.
    float FocalLength() const;
    void SetFocalLength(float millimetres);
    /// Half the height that it sees at a distance.
    float HalfHeightAt(float distance) const;
    /// Takes over the kind of projection, its size, field of view, depth range and aspect.
    void CopyProjectionFrom(const Camera& other);

    Vector3 WorldToViewport(Vector3 point) const;
    Vector3 ViewportToWorld(Vector3 point) const;
    Vector3 ViewportToScreen(Vector3 point) const;
    Vector3 ScreenToViewport(Vector3 point) const;
    Vector3 WorldToScreen(Vector3 point) const { return ViewportToScreen(WorldToViewport(point)); }
    Vector3 ScreenToWorld(Vector3 point) const { return ViewportToWorld(ScreenToViewport(point)); }
    /// Where a box of the world shows: the rectangle round its eight corners, flat (z is 0).
    Bounds BoundsInViewport(const Bounds& world) const;
    Bounds BoundsOnScreen(const Bounds& world) const;
    /// Begins on the near plane.
    Ray ScreenRay(Vector2 point) const;
    /// From the world to the device's clip space.
    Matrix4 ViewProjection() const;

    bool orthographic = true;
    float orthographicSize = 5;  ///< Half the height that it sees.
    float fieldOfView = 60;      ///< Vertical, in degrees.
    float nearPlane = 0.3f;
    float farPlane = 1000;
    float fixedAspect = 0;  ///< 0 follows the viewport.
    Rect viewport{0, 0, 1, 1};
    float order = 0;
    /// A mesh's sorting order falls by this for each unit of its world z, so that it takes its place among
    /// sprites whose orders were derived from their depth in the same way.
    float ordersPerDepth = 0;
    LayerMask layers = kAllLayers;
    Clearing clearing = Clearing::Color;
    Color background = Color::Black();
    Ref<RenderTexture> target;  ///< Empty for the screen.

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
