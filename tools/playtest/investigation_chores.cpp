// What `serve` does in a minigame: it plays the puzzle through the pointer, as a player who has read the
// tutorial and sees where to go.
#include "engine/render/camera.h"
#include "engine/scene/rect_transform.h"
#include "game/investigation/minigames/lock_picking/lock_picking_minigame.h"
#include "pointer.h"
#include "serve.h"
#include "session.h"
#include "targets.h"

namespace {

constexpr float kMoveSeconds = 0.4f;
/// Long enough for the aim, the fill and the blink.
constexpr float kLongestHoldSeconds = 3;

Ref<MiniGameWindow> OpenMinigame() {
    for (const Ref<MiniGameWindow>& window : FindAllOfType<MiniGameWindow>()) {
        if (window->IsOpened() && !window->HasFinished()) {
            return window;
        }
    }
    return {};
}

Vector2 OnScreen(const Ref<Transform>& transform) {
    return Camera::Main()->WorldToScreen(transform->Position());
}

/// Takes the pick by its rod and turns it onto the tumbler that gives, then holds it there.
bool PickLock(Session& session, const Ref<LockPickingMinigameWindow>& lock) {
    const Ref<LockPicking_Pick> pick = lock->FindInChildren<LockPicking_Pick>();
    const auto good = std::ranges::find_if(lock->Slots(), [](const Ref<LockPicking_Slot>& slot) {
        return slot && slot->Owner()->IsActive() && slot->GoodOne() && !slot->IsValidated();
    });
    if (!pick || pick->Success() || good == lock->Slots().end()) {
        return false;
    }
    const Ref<Transform> rod = pick->Mask()->Child(0);
    const Ref<Transform> tumbler = (*good)->GetTransform()->Child(0);
    // Taken by the middle of its rod, so that the first motion of the drag only turns it.
    const std::optional<Vector2> grip = ScreenPointOf(*rod->Owner());
    if (!grip) {
        return false;
    }
    PressAt(session, *grip);
    MoveTo(session, OnScreen(tumbler), kMoveSeconds);
    for (int frame = 0; frame * Session::kFrameSeconds < kLongestHoldSeconds && lock &&
                        !lock->HasFinished() && !pick->Success();
         ++frame) {
        session.RunFrames();
    }
    Release(session);
    return true;
}

bool PlayMinigame(Session& session) {
    const Ref<MiniGameWindow> window = OpenMinigame();
    if (!window) {
        return false;
    }
    if (const Ref<LockPickingMinigameWindow> lock = window.As<LockPickingMinigameWindow>()) {
        return PickLock(session, lock);
    }
    return false;
}

const bool added = AddChore(1, PlayMinigame);

}  // namespace
