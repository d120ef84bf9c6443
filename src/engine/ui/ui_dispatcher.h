#pragma once

#include "engine/render/camera.h"
#include "engine/ui/pointer_events.h"

namespace engine {

/// The topmost graphic that catches the pointer at a screen point.
struct UiHit {
    static UiHit At(Vector2 screenPoint);

    Ref<SceneObject> object;
    Vector3 worldPosition;
    Ref<Camera> camera;
};

/// While one of these is enabled, the pointer reaches the UI, before each frame's fixed steps and updates.
/// When the last is disabled, a press under way is released without a click.
class UiDispatcher : public Component {
public:
    static bool IsAnyEnabled();

    /// The `Selectable`'s object that was pressed last, until something else is.
    static Ref<SceneObject> Selected();
    static void Select(const Ref<SceneObject>& object);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
