#pragma once

#include <limits>
#include <optional>

#include "framework/core/components/qxf_component.h"

class SetupRenderTexture;

/// Makes an object that is rendered into a texture clickable where that picture shows it. The picture must be
/// in the main camera's world, not on an overlay.
class RenderedInTextureClickable : public QXFComponent {
public:
    static void Describe(Type<RenderedInTextureClickable>& type);

    bool IsFacingCamera() const;

    CallbackList<> onClick;
    CallbackList<> onPressed;
    /// Also for a press that began elsewhere.
    CallbackList<> onReleased;

protected:
    void OnUpdate() override;

private:
    bool IsUnder(Vector2 pointer) const;
    bool EndsInClick(Vector2 pointer) const;
    void BeginPress(Vector2 pointer);
    void EndPress(Vector2 pointer);

    Ref<SetupRenderTexture> setup;
    float radius = 1;             ///< World units of the UI.
    float facingCamera = 0;       ///< The least facing factor at which a press can begin.
    float maxMouseMoveRatio = 1;  ///< Of the radius.
    float maxDownDurationForClick = std::numeric_limits<float>::max();  ///< Seconds of game time.
    std::optional<bool> wasOnWhenPressed;                               ///< Empty between presses.
    Vector2 downPosition;
    double downTime = 0;
};
