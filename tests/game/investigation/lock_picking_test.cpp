#include <cmath>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/graphic.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/pointer/pointer_manager.h"
#include "game/investigation/minigames/lock_picking/lock_picking_minigame.h"
#include "support/engine_test.h"

namespace {

constexpr float kDegrees = 180.f / 3.14159265f;

/// The safe's drawer lock, turned with the pointer.
class LockPickingTest : public EngineTest {
protected:
    LockPickingTest() {
        Screen::SetWindowSize({1920, 1080});
        Scenes::LoadNow("MainFrame", LoadMode::Additive);
        RunFrames();
        PointerManager::Instance()->UnBlockAll();
        const Ref<MiniGame> minigame = Assets::Load<MiniGame>("investigation/minigames:LockPicking");
        minigame->SetTutorial(false);
        minigame->Run(
            nullptr, false, Assets::Load<MiniGamePreset>("investigation/lock_picking:LockDrawer"),
            [this](const Ref<MiniGameWindow>& opened) { window = opened.As<LockPickingMinigameWindow>(); });
        RunSeconds(0.5f);
        pick = window->FindInChildren<LockPicking_Pick>();
    }

    Vector2 Centre() const { return Vector2(pick->Mask()->Position()); }

    /// The direction in which the pick points, in degrees from the right.
    float PickDegrees() const {
        const Vector3 right = pick->Mask()->Right();
        return std::atan2(right.y, right.x) * kDegrees;
    }

    /// A point of the world at that distance from the pick's pivot, in that direction.
    Vector2 Around(float degrees, float distance) const {
        return Centre() + Vector2(std::cos(degrees / kDegrees), std::sin(degrees / kDegrees)) * distance;
    }

    static void PointAt(Vector2 world) {
        Input::FeedPointer(Camera::Main()->WorldToScreen(Vector3(world, 0)));
        RunFrames();
    }

    static void Hold(bool held) {
        Input::FeedButton(PointerButton::Primary, held);
        RunFrames();
    }

    /// Presses at `from` degrees and sweeps the finger round to `to`, at the same distance from the pivot.
    void Sweep(float from, float to, float distance) const {
        PointAt(Around(from, distance));
        Hold(true);
        for (int step = 1; step <= 10; ++step) {
            PointAt(Around(from + (to - from) * static_cast<float>(step) / 10.f, distance));
        }
    }

    static float Difference(float a, float b) {
        float d = std::fmod(a - b + 540.f, 360.f) - 180.f;
        return std::abs(d);
    }

    Ref<LockPickingMinigameWindow> window;
    Ref<LockPicking_Pick> pick;
};

TEST_F(LockPickingTest, APickTakenAwayFromItsRodTurnsByTheFingersMotionNotToTheFinger) {
    ASSERT_TRUE(pick);
    const float start = PickDegrees();
    // Pressed a quarter turn off the rod and swept a further thirty degrees, the pick turns thirty degrees.
    Sweep(start + 90, start + 120, 1.5f);
    EXPECT_LT(Difference(PickDegrees(), start + 30), 2.f) << "the pick points at " << PickDegrees();
    Hold(false);
}

TEST_F(LockPickingTest, AWrongTumblerFlashesTheRimOfTheLock) {
    ASSERT_TRUE(pick);
    Ref<LockPicking_Slot> wrong;
    for (const Ref<LockPicking_Slot>& slot : window->Slots()) {
        if (slot && slot->IsActiveAndEnabled() && !slot->GoodOne()) {
            wrong = slot;
            break;
        }
    }
    ASSERT_TRUE(wrong);
    const Vector3 up = wrong->GetTransform()->Up();
    const Ref<Graphic> rim =
        window->GetTransform()->FindChild("Panel/Game/Verdict")->Owner()->Find<Graphic>();
    ASSERT_TRUE(rim);
    EXPECT_LT(rim->GetColor().a, 0.05f);
    // Taken by the rod, the pick follows the finger onto the wrong tumbler and is held there until it gives
    // way.
    Sweep(PickDegrees(), std::atan2(up.y, up.x) * kDegrees, 1.5f);
    bool flashed = false;
    for (int frame = 0; frame < 240 && !flashed; ++frame) {
        RunFrames();
        flashed = window->Find<Animator>()->CurrentState().IsName("Incorrect") && rim->GetColor().a > 0.5f;
    }
    EXPECT_TRUE(flashed);
    Hold(false);
}

}  // namespace
