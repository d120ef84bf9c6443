/*
 * Drives the camera shaker, the parallax, the alpha pulse and the unscaled rotation through
 * simulated time and checks the transforms and colours that result. The shaker tests share one rig
 * with a default shake, loaded by the fixture's constructor. They start shakes directly or through
 * the global events, advance time in steps and read the displacement after each. The other tests
 * load their own objects from JSON.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/effects/camera_shaker.h"
#include "framework/services/effects/shake_parameters.h"
#include "support/engine_test.h"

namespace {

constexpr Vector3 kRigAtRest{1, 2, -10};

class CameraShakerTest : public EngineTest {
protected:
    CameraShakerTest() {
        LoadObjects(
            R"([{"name": "Rig", "position": [1, 2, -10], "components": {"CameraShaker": {"defaultShake":
            {"duration": 500, "horizontalMove": [[0, 1], [1, 1]], "horizontalRange": [0.25, 0.25]}}}}])");
        shaker = Named<CameraShaker>("Rig");
    }

    /// Rises evenly to 1.
    static Ref<ShakeParameters> Rise(int duration, int delayBeforeRepeat = 0) {
        const Ref<ShakeParameters> rise = Assets::Create<ShakeParameters>();
        rise->duration = duration;
        rise->verticalMove = Curve::Linear(0, 0, 1, 1);
        rise->verticalRange = {1, 1};
        rise->delayBeforeRepeat = delayBeforeRepeat;
        return rise;
    }

    // Measured from the fixed rest position, not from where a shake began, so a test that moves
    // the rig sees its own move here.
    Vector3 Offset() const { return shaker->GetTransform()->Position() - kRigAtRest; }

    Ref<CameraShaker> shaker;
};

TEST_F(CameraShakerTest, ShakesAddUpAndTheLastOneRestoresThePosition) {
    EXPECT_FALSE(shaker->IsEnabled());
    // The empty argument picks the default shake. Its flat curve of 1 over the range 0.25 to 0.25
    // gives a constant x, which can be compared exactly.
    GameEventSystem::Events().cameraShake.Invoke({});
    RunSeconds(0.25f);
    EXPECT_EQ(Offset(), Vector3(0.25f, 0, 0));

    shaker->Shake(Rise(1000));
    RunSeconds(0.2f);
    EXPECT_EQ(Offset().x, 0.25f);
    EXPECT_NEAR(Offset().y, 0.2f, 0.04f);
    // Durations are in milliseconds: at 0.75 s the default shake of 500 is over, while the rise is
    // halfway through its 1000.
    RunSeconds(0.3f);
    EXPECT_EQ(Offset().x, 0);
    EXPECT_NEAR(Offset().y, 0.5f, 0.04f);

    RunSeconds(0.6f);
    EXPECT_EQ(Offset(), Vector3());
    EXPECT_FALSE(shaker->IsEnabled());
}

TEST_F(CameraShakerTest, ARepeatingShakeRestsBetweenPassesFreezesWithTimeAndStopsAtOnce) {
    shaker->Shake(Rise(200, 300));
    // One cycle is 200 ms of shaking and 300 of rest. At 0.4 s it rests; at 0.62 s it is 120 ms
    // into the second pass, at a height of about 0.6.
    RunSeconds(0.4f);
    EXPECT_EQ(Offset(), Vector3());
    RunSeconds(0.22f);
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_NEAR(Offset().y, 0.5f, 0.2f);

    Time::SetScale(1);
    GameEventSystem::Events().cameraStopShake.Invoke();
    EXPECT_EQ(Offset(), Vector3());
    // A shaker that still held the old position would pull the rig back during the next second.
    shaker->GetTransform()->SetPosition(kRigAtRest + kRight);
    RunSeconds(1);
    EXPECT_EQ(Offset(), kRight);
    EXPECT_EQ(shaker->shakeCount(), 0);
}

TEST_F(CameraShakerTest, AShakeThatCannotRunDoesNotPinTheObject) {
    shaker->Owner()->SetActive(false);
    // If this call recorded a position to restore, the move made after reactivation would be
    // undone.
    shaker->Shake({});
    shaker->Owner()->SetActive(true);
    shaker->GetTransform()->SetPosition(kRigAtRest + kUp);
    shaker->Shake(Rise(0));
    RunFrames(3);
    EXPECT_EQ(Offset(), kUp);

    const Ref<CameraShaker> bare = SceneObject::Create("Bare")->Add<CameraShaker>();
    bare->Shake({});
    EXPECT_TRUE(TakeError("default shake"));
    EXPECT_FALSE(bare->IsEnabled());
}

using SmallEffectsTest = EngineTest;

TEST_F(SmallEffectsTest, ParallaxFollowsAShareOfTheAnchorWithinBounds) {
    LoadObjects(
        R"([{"name": "Anchor", "position": [5, 5]}, {"name": "Hills", "position": [1, 1], "components": {
        "ParallaxTransform": {"anchor": "Anchor", "translateFactor": [0.5, 0, 0],
            "useMinLocalPosition": true, "minLocalPosition": -1, "useMaxLocalPosition": true, "maxLocalPosition": 3}}}])");
    RunFrames();
    // The hills start at 1 and move half as far as the anchor does from 5, held between -1 and 3:
    // an anchor at 7 gives 2, and one at 50 gives 23.5, cut to 3. The factor for y is 0, so the
    // anchor's rise to 9 changes nothing.
    for (const auto& [anchorX, hillsX] : {std::pair(7, 2), {50, 3}, {-50, -1}, {5, 1}}) {
        Named<Transform>("Anchor")->SetPosition({anchorX, 9, 0});
        RunFrames();
        EXPECT_EQ(Named<Transform>("Hills")->Position(), Vector3(hillsX, 1, 0));
    }
}

TEST_F(SmallEffectsTest, ThePulseGoesDownAndUpAndKeepsTheColour) {
    LoadObjects(R"([{"name": "Glow", "rect": {}, "components": {
        "Image": {"color": [1, 0, 0, 0.5]}, "SpriteRenderer": {"color": [0, 1, 0, 1]},
        "AutoAlphaPulse": {"duration": 1, "minAlpha": 0.2, "maxAlpha": 0.8}}},
        {"name": "Instant", "components": {"SpriteRenderer": {}, "AutoAlphaPulse": {"duration": 0}}}])");
    for (float alpha : {0.2f, 0.8f, 0.2f}) {
        RunSeconds(1);
        // The image's own alpha of 0.5 is multiplied in, so a pulse at 0.8 is drawn at 0.4.
        EXPECT_NEAR(Named<Image>("Glow")->DrawnColor().a, alpha / 2, 0.02f);
        EXPECT_NEAR(Named<SpriteRenderer>("Glow")->GetColor().a, alpha, 0.03f);
        EXPECT_EQ(Named<SpriteRenderer>("Glow")->GetColor().WithAlpha(1), (Color{0, 1, 0, 1}));
    }
}

TEST_F(SmallEffectsTest, TheSpinnerTurnsAboutItsOwnAxisWhilePaused) {
    LoadObjects(R"([{"name": "Wheel", "rotation": [0, 0, 90],
        "components": {"AutoRotateUnscaled": {"axis": "up", "speed": 90}}}])");
    Time::SetScale(0);
    RunSeconds(1);
    // The wheel's up already points to the left, and a turn about that axis leaves it there. A
    // turn about the world's up would move it.
    EXPECT_LT(Distance(Named<Transform>("Wheel")->Up(), -kRight), 0.01f);
    EXPECT_LT(Distance(Named<Transform>("Wheel")->Forward(), kUp), 0.01f);
}

}  // namespace
