/*
 * Drives tweens frame by frame, at sixty frames to the second, and checks positions, scales and a
 * log of completion letters. The tests run a counted number of frames to a known point and work
 * out the value there; the default easing stands at 0.75 halfway. Completions append their letters
 * to one string in the fixture, so that string shows which callbacks ran, how often and in what
 * order, and an empty one proves silence.
 */
#include "engine/tween/tween.h"

#include "engine/animation/curve.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/waypoint_path.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class TweenTest : public EngineTest {
protected:
    static Ref<Transform> NewTransform() { return SceneObject::Create("Box")->GetTransform(); }
    Action<> Note(char letter) {
        return [this, letter] { notes += letter; };
    }
    float X() const { return box->LocalPosition().x; }

    Ref<Transform> box = NewTransform();
    std::string notes;
};

TEST(Ease, EveryKindRunsWithoutAJumpFromZeroToOne) {
    // Walks the enumerators by number, which needs them consecutive from zero; a kind placed after
    // OutBounce would go unchecked.
    for (int kind = 0; kind <= static_cast<int>(Ease::OutBounce); ++kind) {
        for (int i = 0; i < 1000; ++i) {
            const Ease ease = static_cast<Ease>(kind);
            ASSERT_NEAR(Eased(ease, i / 1000.f), Eased(ease, (i + 1) / 1000.f), 0.02f) << kind << " " << i;
        }
    }
    EXPECT_LT(Eased(Ease::InBack, 0.4f), -0.05f);
    EXPECT_GT(Eased(Ease::OutBack, 0.6f), 1.05f);
    EXPECT_GT(Eased(Ease::OutElastic, 0.15f), 1.2f);
}

TEST_F(TweenTest, StartsFromTheValueAfterItsDelayAndCompletesOnceOnTime) {
    const Tween tween = TweenLocalX(box, 10, 1).WithDelay(0.5f).OnComplete(Note('c'));
    RunFrames(20);
    // Moved during the delay, after 20 of its 30 frames: the tween must read its start only when
    // the delay ends. At frame 60 it is halfway from 2 to 10, so x is 2 + 8 * 0.75 = 8.
    box->SetLocalPosition({2, 7, 0});
    RunFrames(40);
    EXPECT_NEAR(X(), 2 + 8 * 0.75f, 1e-4f);
    RunFrames(29);
    EXPECT_TRUE(tween.IsRunning());
    RunFrames(1);
    EXPECT_FALSE(tween.IsRunning());
    // Completing a tween that has already ended must do nothing, or the log would hold a second
    // letter.
    tween.Complete();
    EXPECT_EQ(box->LocalPosition(), Vector3(10, 7, 0));
    EXPECT_EQ(notes, "c");
}

TEST_F(TweenTest, OnlyUnscaledAndInstantTweensGetAnywhereWhileTimeStands) {
    Time::SetScale(0);
    // At scale zero this tween gets no time at all, while the unscaled one needs 6 of the 10
    // frames and a duration of zero needs none.
    TweenLocalX(box, 1, 0.1f);
    TweenLocalY(box, 1, 0.1f).Unscaled();
    TweenScale(box, 3, 0);
    RunFrames(10);
    EXPECT_EQ(box->LocalPosition(), Vector3(0, 1, 0));
    EXPECT_EQ(box->LocalScale(), Vector3(3));
}

TEST_F(TweenTest, KillingAndDeathAreSilentWhileCompletingJumpsToTheEnd) {
    const Ref<Transform> doomed = NewTransform();
    const Ref<Transform> hurried = NewTransform();
    TweenLocalX(box, 1, 1).OnComplete(Note('k'));
    TweenLocalX(doomed, 1, 1).OnComplete(Note('d'));
    TweenLocalX(hurried, 1, 1).OnComplete(Note('h'));
    RunFrames(30);
    KillTweens(box);
    DestroyNow(doomed->Owner());
    CompleteTweens(hurried);
    EXPECT_EQ(hurried->LocalPosition().x, 1);
    // A tween asked for on a destroyed transform comes back already ended; a completion may still
    // be chained to it but is not called.
    EXPECT_FALSE(PunchScale(doomed, Vector3(1), 1).OnComplete(Note('p')).IsRunning());
    RunSeconds(2);
    EXPECT_NEAR(X(), 0.75f, 1e-4f);
    EXPECT_EQ(notes, "h");
}

TEST_F(TweenTest, ACompletionMayStartKillDestroyAndThrow) {
    const Ref<Transform> other = NewTransform();
    TweenLocalX(box, 1, 0).OnComplete([&] {
        // So many tweens started from within a completion strain whatever list the update is
        // walking, and they must still take effect.
        for (int i = 0; i < 100; ++i) {
            TweenLocalY(other, 5, 0);
        }
        DestroyNow(box->Owner());
        throw std::runtime_error("oops");
    });
    // Also due at once, but the first completion destroys the box before this one can report.
    TweenScale(box, 2, 0).OnComplete(Note('x'));
    RunFrames(2);
    EXPECT_TRUE(TakeError("oops"));
    EXPECT_EQ(other->LocalPosition().y, 5);
    EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, TheNewestWritesLastButBlendsCombine) {
    TweenLocalX(box, 5, 1);
    TweenLocalX(box, -5, 1);
    // Each blend adds only its own difference from the scale of 1: (1, 0, 0) and (0, 0, -1)
    // together give (2, 1, 0), where plain tweens would overwrite one another.
    BlendValue(box, &Transform::LocalScale, &Transform::SetLocalScale, {2, 1, 1}, 1);
    BlendValue(box, &Transform::LocalScale, &Transform::SetLocalScale, {1, 1, 0}, 0.5f);
    RunFrames(60);
    EXPECT_EQ(X(), -5);
    EXPECT_LT(Distance(box->LocalScale(), Vector3(2, 1, 0)), 0.05f);
}

TEST_F(TweenTest, ACurveEndsAtItsOwnLastValueAndLoopsRestart) {
    // Frame 30 meets the middle key, 4 * 1 = 4; the end takes the last key, 4 * 0 = 0, and not the
    // target.
    TweenLocalY(box, 4, 1).WithEase(Curve({{0, 0}, {0.5f, 1}, {1, 0}}));
    const Tween endless = TweenLocalX(box, 1, 0.4f).WithEase(Ease::Linear).Looping();
    RunFrames(30);
    EXPECT_NEAR(box->LocalPosition().y, 4, 1e-4f);
    // One round takes 24 frames, so frame 30 is 6 frames into the second: 6 / 24 = 0.25.
    EXPECT_NEAR(X(), 0.25f, 1e-4f);
    RunSeconds(5);
    EXPECT_EQ(box->LocalPosition().y, 0);
    EXPECT_TRUE(endless.IsRunning());
}

TEST_F(TweenTest, ASequenceRunsItsStepsInOrderHoweverLongTheFrames) {
    // Two seconds in all: 0.5 s for the first step with the shorter one beside it, 0.5 s of
    // waiting, then 1 s from where x stands by then. Frame 90 is halfway through that last step,
    // at 1 + 2 * 0.5 = 2.
    const auto start = [&] {
        box->SetLocalPosition({});
        return TweenSequence(box)
            .Add(TweenLocalX(box, 1, 0.5f).OnComplete(Note('a')))
            .Alongside(TweenLocalY(box, 1, 0.25f))
            .Call(Note('b'))
            .Wait(0.5f)
            .Add(TweenLocalX(box, 3, 1).WithEase(Ease::Linear))
            .OnComplete(Note('c'));
    };
    start();
    RunFrames(15);
    EXPECT_EQ(box->LocalPosition().y, 1);
    RunFrames(75);
    EXPECT_NEAR(X(), 2, 1e-4f);
    RunFrames(30);
    start().Complete();
    EXPECT_EQ(X(), 3);
    start();
    // A frame now lasts 100 / 60 = 1.67 s, so two frames outrun the whole sequence, and still no
    // callback may be skipped or swapped.
    Time::SetScale(100);
    RunFrames(2);
    EXPECT_EQ(notes, "abcabcabc");
}

TEST_F(TweenTest, ASequenceTakesItsStepsAlongWhenItEnds) {
    const Ref<Transform> owner = NewTransform();
    const Tween step = TweenLocalX(box, 1, 1);
    // The call destroys the sequence's owner, which must end the added step too, although that
    // step moves a box that lives on.
    TweenSequence(owner).Call([&] { DestroyNow(owner->Owner()); }).Add(step).OnComplete(Note('x'));
    // Here a call kills the very sequence it runs in, and what follows it must stay silent.
    TweenSequence(box).Call([&] { KillTweens(box); }).Call(Note('y')).OnComplete(Note('z')).WithDelay(0.5f);
    RunFrames();
    EXPECT_FALSE(step.IsRunning());
    RunSeconds(2);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, PunchesSettleOnTheRestValue) {
    PunchScale(box, Vector3(0.5f), 0.4f);
    RunFrames(6);
    EXPECT_NEAR(box->LocalScale().x, 1.5f, 1e-4f);
    RunFrames(6);
    EXPECT_LT(box->LocalScale().x, 1);
    for (int i = 0; i < 10; ++i) {
        // Each punch lasts 12 frames, so a new one every 4 frames starts from a displaced scale.
        // Taking that for the rest value would make the scale drift away from 1.
        PunchScale(box, Vector3(0.3f), 0.2f);
        RunFrames(4);
    }
    RunSeconds(1);
    EXPECT_EQ(box->LocalScale(), Vector3(1));

    PunchScale(box, Vector3(0.5f), 0.4f);
    RunFrames(3);
    // A value written in mid-punch becomes the new rest value. The kill comes 6 frames in, where
    // the offset was seen to peak, so ending on exactly 2 shows that killing takes the offset off.
    box->SetLocalScale(Vector3(2));
    RunFrames(3);
    KillTweens(box);
    EXPECT_EQ(box->LocalScale(), Vector3(2));
}

TEST_F(TweenTest, AShakeStaysWithinItsStrengthAndLeavesTheGamesRandomSourceAlone) {
    const Ref<RectTransform> card = SceneObject::CreateRect("Card")->GetRect();
    card->SetAnchoredPosition({30, 40});
    // A copy of the generator's state: had the shake drawn from the shared source, the next bits
    // of the two would differ.
    RandomSource untouched = Random();
    ShakePosition(card, 0.5f, {.strength = 10, .vibrato = 30});
    float farthest = 0;
    for (int i = 0; i < 30; ++i) {
        RunFrames();
        farthest = std::max(farthest, Distance(card->AnchoredPosition(), Vector2(30, 40)));
    }
    EXPECT_NEAR(farthest, 10, 0.01f);
    EXPECT_EQ(card->AnchoredPosition(), Vector2(30, 40));
    EXPECT_EQ(Random().Bits(), untouched.Bits());
}

TEST_F(TweenTest, TurnsGoTheShortWayOrAsWritten) {
    const Ref<Transform> ring = NewTransform();
    // 300 degrees is 60 the other way, so a quarter of the turn is -15, read as 345. As written, a
    // quarter of -780 is -195, read as 165.
    TweenLocalRotation(box, {0, 300, 0}, 1).WithEase(Ease::Linear);
    TweenLocalRotation(ring, {0, -780, 0}, 1, Turn::AsWritten).WithEase(Ease::Linear);
    RunFrames(15);
    EXPECT_NEAR(box->LocalEuler().y, 345, 0.01f);
    EXPECT_NEAR(ring->LocalEuler().y, 165, 0.01f);
}

TEST_F(TweenTest, APathGoesThroughItsWaypointsAtAnEvenPace) {
    LoadObjects(R"([{"name": "Crystal", "components": {"WaypointPath":
        {"waypoints": [[-99, 0], [1, 1], [10, 0]], "ease": "Linear"}}}])");
    const Ref<Transform> crystal = Named<Transform>("Crystal");
    Named<WaypointPath>("Crystal")->Play(1).OnComplete(Note('c'));
    float nearest = 1;
    for (int i = 0; i < 60; ++i) {
        const Vector3 before = crystal->LocalPosition();
        RunFrames();
        // The path starts where the crystal stands and not at the first waypoint: from (0, 0)
        // through (1, 1) to (10, 0) is about 10.5 units, or 0.175 for each of 60 frames.
        EXPECT_NEAR(Distance(before, crystal->LocalPosition()), 0.175f, 0.04f);
        nearest = std::min(nearest, Distance(crystal->LocalPosition(), Vector3(1, 1, 0)));
    }
    EXPECT_LT(nearest, 0.1f);
    EXPECT_EQ(crystal->LocalPosition(), Vector3(10, 0, 0));
    EXPECT_EQ(notes, "c");
}

}  // namespace
}  // namespace engine
