#include "game/investigation/minigames/shared/minigame_moving_draggable.h"

#include "engine/data/describe.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/tween/transform_tweens.h"
#include "framework/core/events/game_event_system.h"

namespace {
constexpr float kFollowSeconds = 0.1f;
}

void Minigame_MovingDraggable::Describe(Type<Minigame_MovingDraggable>& type) {
    type.Field("glow", &Minigame_MovingDraggable::glow);
}
REGISTER_TYPE(Minigame_MovingDraggable);

void Minigame_MovingDraggable::OnEnable() {
    touchOffset = {-0.5f, 0.5f, 0};
    pressFromBefore = Input::IsHeld();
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
    desiredPos = Vector2(pointer) + Vector2(touchOffset);
    TweenPosition(GetTransform(), Vector3(desiredPos, 0), kFollowSeconds);
}
