#pragma once

#include <optional>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/rect_transform.h"

namespace engine {

/// Draws the graphics on and below its object, which has a rectangle, in the order of the hierarchy.
/// Disabling it hides them without deactivating anything. A canvas below another takes that one's mode and
/// camera, and has a sorting order of its own only with `overrideSorting`.
class Canvas : public Drawable {
public:
    enum class Mode {
        Overlay,  ///< Over all cameras; world units are screen pixels.
        Camera,   ///< Fills its camera's view, `planeDistance` in front of it.
        World,
    };

    static void Describe(Type<Canvas>& type);
    /// The nearest canvas at or above `element`, enabled or not.
    static Ref<Canvas> Of(const SceneElement& element);
    /// Sizes and places every root canvas that follows the screen or a camera.
    static void FitAll();

    Ref<Canvas> Root() const;
    bool SortsItself() const { return overrideSorting || Root() == this; }
    /// The root's camera, else the main one; empty for an overlay.
    Ref<Camera> ViewCamera() const;
    /// Screen pixels to one of the root's units, unless it is in the world.
    float ScaleFactor() const;
    void Fit();

    Vector2 WorldToScreen(Vector3 point) const;

    bool IsDrawnBy(const Camera* passCamera) const override;
    void Draw(Painter& painter) override;

    Mode mode = Mode::Overlay;
    Ref<Camera> camera;
    float planeDistance = 10;
    bool overrideSorting = false;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
};

/// Scales a root canvas with the screen.
class CanvasScaler : public Component {
public:
    enum class Mode { ConstantPixelSize, ScaleWithScreenSize };
    enum class Matching {
        WidthOrHeight,
        Expand,  ///< The canvas is never smaller than the reference.
        Shrink,  ///< The canvas is never larger than the reference.
    };

    static void Describe(Type<CanvasScaler>& type);

    float ScaleFor(Vector2 screenSize) const;

    Mode mode = Mode::ScaleWithScreenSize;
    Vector2 referenceResolution{1920, 1080};
    Matching matching = Matching::WidthOrHeight;
    float match = 1;  ///< 0 follows the width, 1 the height.
};

/// Fades, locks or opens to the pointer all that is on and below its object.
class CanvasGroup : public Component {
public:
    /// What the groups at and above an object add up to.
    struct Effect {
        Effect Through(const CanvasGroup* group) const;

        float alpha = 1;
        bool interactable = true;
        bool catchesPointer = true;
    };

    static void Describe(Type<CanvasGroup>& type);
    static Effect EffectOn(const Ref<Transform>& transform);

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }

    bool interactable = true;
    bool catchesPointer = true;
    bool ignoreParentGroups = false;

private:
    float alpha = 1;
};

/// Lets the pointer reach the graphics of the canvas on its object. A nested canvas that has none, and does
/// not sort itself, goes by its parent's.
class HitTester : public Component {};

/// Whether it is active, with no disabled canvas and no fully faded group at or above it.
bool IsShown(const SceneElement& element);

/// Where the ray of a screen point meets a rectangle's plane. With no camera, screen pixels are world units.
std::optional<Vector3> ScreenToPlane(const Transform& rect, Vector2 screenPoint, const Ref<Camera>& camera);
/// The same point in the rectangle's own space.
std::optional<Vector2> ScreenToLocal(const Transform& rect, Vector2 screenPoint, const Ref<Camera>& camera);

}  // namespace engine
