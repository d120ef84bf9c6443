/*
 * Turns the held state of the pointer into press, release and click callbacks for an object seen
 * through a render texture. Each update compares the input with the stored press and acts only on
 * a difference, so a press and its release are handled once each. Hits are tested where the
 * picture shows the object, which SetupRenderTexture works out, not at the object's own place in
 * the scene.
 */
#include "framework/services/buttons/rendered_in_texture_clickable.h"

#include "engine/data/describe.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "framework/services/buttons/setup_render_texture.h"

void RenderedInTextureClickable::Describe(Type<RenderedInTextureClickable>& type) {
    type.Field("setup", &RenderedInTextureClickable::setup);
    type.Field("radius", &RenderedInTextureClickable::radius);
    type.Field("facingCamera", &RenderedInTextureClickable::facingCamera);
    type.Field("onClick", &RenderedInTextureClickable::onClick);
    type.Field("onPressed", &RenderedInTextureClickable::onPressed);
    type.Field("onReleased", &RenderedInTextureClickable::onReleased);
    type.Field("maxMouseMoveRatio", &RenderedInTextureClickable::maxMouseMoveRatio);
    type.Field("maxDownDurationForClick", &RenderedInTextureClickable::maxDownDurationForClick);
}
REGISTER_TYPE(RenderedInTextureClickable);

bool RenderedInTextureClickable::IsFacingCamera() const {
    return setup->GetFacingCameraFactor(GetTransform()) >= facingCamera;
}

void RenderedInTextureClickable::OnUpdate() {
    const bool isPressed = wasOnWhenPressed.has_value();
    // Facing matters only for the start: a press already begun is followed to its release even if
    // the object turns away.
    if (!isPressed && !IsFacingCamera()) {
        return;
    }
    // If the pointer is already held when the object turns to face the camera, the press begins at
    // that moment.
    if (Input::IsHeld() == isPressed) {
        return;
    }
    const Vector2 pointer = Camera::Main()->ScreenRay(Input::PointerPosition()).origin;
    if (isPressed) {
        EndPress(pointer);
    } else {
        BeginPress(pointer);
    }
}

void RenderedInTextureClickable::BeginPress(Vector2 pointer) {
    downPosition = pointer;
    downTime = Time::Now();
    wasOnWhenPressed = IsUnder(pointer);
    if (*wasOnWhenPressed) {
        onPressed.Invoke();
    }
}

void RenderedInTextureClickable::EndPress(Vector2 pointer) {
    const bool isClick = EndsInClick(pointer);
    // Before the calls: one that throws would otherwise be repeated every frame.
    wasOnWhenPressed.reset();
    if (isClick) {
        onClick.Invoke();
    }
    onReleased.Invoke();
}

bool RenderedInTextureClickable::IsUnder(Vector2 pointer) const {
    const Vector2 shownAt = setup->GetWorldPositionInImage(GetTransform()->Position());
    // Both sides are squared, which spares a root. A distance of exactly the radius is a miss.
    return SquaredLength(shownAt - pointer) < radius * radius;
}

bool RenderedInTextureClickable::EndsInClick(Vector2 pointer) const {
    // A radius of 2 and a ratio of 0.5 allow a move of less than 1 unit between press and release.
    const float longestMove = maxMouseMoveRatio * radius;
    return IsUnder(pointer) && wasOnWhenPressed == true && Time::Now() - downTime < maxDownDurationForClick &&
           SquaredLength(pointer - downPosition) < longestMove * longestMove;
}
