#pragma once

#include "engine/core/ref.h"
#include "engine/input/input.h"

namespace engine {

class Camera;
class SceneObject;

struct PointerEvent {
    PointerButton button = PointerButton::Primary;
    Vector2 position;  ///< Screen pixels.
    Vector2 delta;     ///< Since the last frame.
    Vector2 pressPosition;
    Ref<SceneObject> hovered;  ///< The topmost graphic under the pointer now.
    Vector3 worldPosition;     ///< On the hovered graphic.
    Ref<Camera> pressCamera;   ///< Empty for an overlay.
    bool dragging = false;
};

// A component hears the pointer by having these interfaces. An event goes to the nearest object at or above
// the graphic that was hit which has an enabled component for it, and there to all of them.

class PressHandler {
public:
    virtual ~PressHandler() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    /// Wherever the pointer is released; or as soon as it begins to drag another object.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the up, if the pointer is still over it.
    virtual void OnPointerClick(const PointerEvent&) {}
};

/// Heard by every object at and above the hovered graphic, also during a drag.
class HoverHandler {
public:
    virtual ~HoverHandler() = default;

    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

/// A drag stays with the object on which it was pressed.
class DragHandler {
public:
    virtual ~DragHandler() = default;

    virtual void OnBeginDrag(const PointerEvent&) {}
    /// In each frame in which the pointer has moved.
    virtual void OnDrag(const PointerEvent&) {}
    /// After the up.
    virtual void OnEndDrag(const PointerEvent&) {}
    /// Whether the pointer must first move a few pixels.
    virtual bool HasDragThreshold() const { return true; }
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;

    virtual void OnWheel(Vector2 notches) = 0;
};

}  // namespace engine
