#include "game/investigation/minigames/shared/minigame_moving_draggable.h"

#include "engine/data/describe.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/tween/transform_tweens.h"
#include "framework/core/events/game_event_system.h"

namespace {
constexpr float kFollowSeconds = 0.1f;
constexpr float kSixteenByNineCameraSize = 6;  ///< Half the height of the room that a 16:9 screen shows.
}  // namespace

void Minigame_MovingDraggable::Describe(Type<Minigame_MovingDraggable>& type) {
    type.Field("glow", &Minigame_MovingDraggable::glow);
}
REGISTER_TYPE(Minigame_MovingDraggable);

void Minigame_MovingDraggable::OnEnable() {
    touchOffset = {-0.5f, 0.5f, 0};
    pressFromBefore = Input::IsHeld();
}

Vector3 Minigame_MovingDraggable::TouchOffset() const {
    // A narrower screen's camera sees more of the room, while a window keeps its share of the screen: the
    // offset grows with the camera so that the tool stands as far from the finger on the window at every
    // ratio.
    const Ref<Camera> camera = Camera::Main();
    return camera && camera->orthographic
               ? touchOffset * (camera->orthographicSize / kSixteenByNineCameraSize)
               : touchOffset;
}

void Minigame_MovingDraggable::OnUpdate() {
    if (pressFromBefore) {
        pressFromBefore = Input::IsHeld();
        return;
    }
    if (!CanMove()) {
        return;
    }
    if (Input::WentDown()) {
        GameEventSystem::Events().miniGameTutorialInput.Invoke();
        if (glow) {
            glow->SetActive(false);
        }
        Follow();
    } else if (Input::IsHeld()) {
        Follow();
    } else if (Input::WentUp() && glow) {
        glow->SetActive(true);
    }
}

void Minigame_MovingDraggable::Follow() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return;
    }
    const Vector3 pointer = camera->ScreenToWorld(Vector3(Input::PointerPosition(), 0));
    desiredPos = Vector2(pointer) + Vector2(TouchOffset());
    TweenPosition(GetTransform(), Vector3(desiredPos, 0), kFollowSeconds);
}
