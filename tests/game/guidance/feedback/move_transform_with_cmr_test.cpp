/*
 * Throws an object along an arc with the shared mover, runs a set number of frames, then checks
 * its place and the landings counted by the callback. Throw fixes the start at the origin and the
 * duration at 500, about 30 frames, and the frame counts in the tests sit around that landing.
 */
#include "game/guidance/feedback/move_transform_with_cmr.h"

#include "framework/core/events/game_event_system.h"
#include "support/engine_test.h"

namespace {

class Mover : public EngineTest {
protected:
    Mover() { RunFrames(); }

    template <class End>
    void Throw(End end, float factor = 1) {
        mover->MoveTransform(ball, Vector3(), end, 500, factor, [this] { ++arrivals; });
    }

    Ref<MoveTransformWithCMR> mover = MoveTransformWithCMR::Instance();
    Ref<Transform> ball = SceneObject::Create("Ball")->GetTransform();
    int arrivals = 0;
};

TEST_F(Mover, TheFactorSetsTheArcAndItLandsExactlyAndOnce) {
    int flights = 0;
    for (const float factor : {1.f, 0.f, -2.f}) {
        Throw(Vector3(8, 0, 0), factor);
        RunFrames(15);
        EXPECT_NEAR(ball->Position().x, 4, 0.01f);
        EXPECT_NEAR(ball->Position().y, factor, 0.01f);
        // 15 + 14 = 29 frames stop just short of the landing, so the count still stands at the
        // earlier throws; ten more must add exactly one.
        RunFrames(14);
        EXPECT_EQ(arrivals, flights);
        RunFrames(10);
        EXPECT_EQ(arrivals, ++flights);
        EXPECT_EQ(ball->Position(), Vector3(8, 0, 0));
    }
}

TEST_F(Mover, ItFollowsItsEndAndFliesOnToWhereThatWasLastSeen) {
    const Ref<Transform> end = SceneObject::Create("End")->GetTransform();
    Throw(end);
    RunFrames(5);
    end->SetPosition({3, 2, 0});
    // These frames let the flight see the new place before its end is destroyed.
    RunFrames(5);
    DestroyNow(end->Owner());
    RunSeconds(1);
    EXPECT_EQ(ball->Position(), Vector3(3, 2, 0));
    EXPECT_EQ(arrivals, 1);
}

TEST_F(Mover, AnObjectThrownAgainFollowsOnlyItsLatestFlightAndBothCallBack) {
    Throw(Vector3(8, 0, 0));
    // The first flight has about five frames left, so its landing at x = 8 would fall within the
    // ten frames watched below.
    RunFrames(25);
    mover->MoveTransform(ball, Vector3(), Vector3(-8, 0, 0), 500, 1, [this] { ++arrivals; });
    for (int frame = 0; frame < 10; ++frame) {
        RunFrames();
        EXPECT_LE(ball->Position().x, 0) << "pulled back onto its earlier way";
    }
    std::array<Vector3, 2> way{};
    mover->WayAhead(*ball, way);
    EXPECT_EQ(way.back(), Vector3(-8, 0, 0));
    RunSeconds(1);
    EXPECT_EQ(arrivals, 2);
    EXPECT_EQ(ball->Position(), Vector3(-8, 0, 0));
}

TEST_F(Mover, LookingAtTheWayAheadAsksAMovingEndNoMoreThanTheMoveDoes) {
    int reads = 0;
    Throw(std::function<Vector3()>([&reads] {
              ++reads;
              return Vector3(8, 0, 0);
          }),
          0);
    std::array<Vector3, 17> way{};
    EXPECT_EQ(mover->WayAhead(*ball, way), way.size());  // Launched this frame: its curve is read once.
    RunFrames(14);
    reads = 0;
    for (int frame = 0; frame < 10; ++frame) {
        RunFrames();
        mover->WayAhead(*ball, way, 0.5f);
        EXPECT_EQ(mover->WayAhead(*ball, way), way.size());
    }
    // Three reads a frame cover the move and two looks of 17 points; asking once per point would
    // take at least 34.
    EXPECT_EQ(reads, 10 * 3);
    // From where it is now to its end.
    EXPECT_EQ(way.front(), ball->Position());
    EXPECT_EQ(way.back(), Vector3(8, 0, 0));
    RunSeconds(1);
    EXPECT_EQ(mover->WayAhead(*ball, way), 0u);
}

TEST_F(Mover, ItWaitsWhileTimeStandsStillAndCallsBackEvenWithoutItsObject) {
    Throw(Vector3(8, 0, 0));
    Time::SetScale(0);
    RunFrames(60);
    EXPECT_EQ(arrivals, 0);
    DestroyNow(ball->Owner());
    Time::SetScale(1);
    RunSeconds(1);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(Mover, ClearingTheLevelDropsEveryFlightEvenFromInsideAnArrival) {
    Throw(Vector3(8, 0, 0));
    Throw(Vector3(8, 0, 0));
    // Thrown in one frame with one duration, the three fall due together: a count of zero needs
    // the clear raised by this callback to drop the other two before they call back.
    mover->MoveTransform(ball, Vector3(), Vector3(), 500, 1,
                         [] { GameEventSystem::Events().onClearLevel.Invoke(); });
    RunSeconds(1);
    EXPECT_EQ(arrivals, 0);
}

}  // namespace
