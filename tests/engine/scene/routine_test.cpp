/*
 * Checks when a coroutine started on a component is resumed, stopped and freed. The routines write
 * a word and the frame number into marks through Mark, so one string comparison fixes both the
 * order and the frame of their steps. The guard in Outer adds "freed" when the coroutine's own
 * storage goes, which tells a stop from a mere pause.
 */
#include "probe.h"

namespace engine {
namespace {

struct Flag : WaitCondition {
    bool keepWaiting() override { return !raised; }

    bool raised = false;
};

class RoutineTest : public EngineTest {
protected:
    void Mark(std::string_view what) { marks += Format("{}@{} ", what, Time::FrameCount()); }

    Routine Instant() { co_return; }

    // The text is taken by value, because a reference parameter could dangle once the coroutine is
    // suspended.
    Routine After(Wait wait, std::string what) {
        co_await wait;
        Mark(what);
    }

    Routine EveryWait() {
        // Each of these ends without suspending, and so many in a row would show up a stack that
        // grows with every await. They and the four waits after them use up no frame, hence
        // over@0.
        for (int i = 0; i < 100000; ++i) {
            co_await Instant();
        }
        co_await Routine();
        co_await Seconds(0);
        co_await RoutineHandle();
        co_await After(Until([] { return true; }), "over");
        co_await After(NextFrame(), "frame");
        co_await After(EndOfFrame(), "end");
        co_await After(EndOfFrame(), "end");
        co_await After(NextFixedStep(), "fixed");
        co_await After(Seconds(0.5f), "scaled");
        Time::SetScale(0);
        co_await host->StartRoutine(After(RealSeconds(1), "real"));
        Mark("handle");
        co_await flag;
        Mark("flag");
    }

    Routine Inner(std::function<void()> act) {
        co_await NextFrame();
        act();
        Mark("ran on");
        co_await NextFrame();
        Mark("inner");
    }

    Routine Outer(std::function<void()> act) {
        // A shared_ptr calls its deleter even for a null pointer, so this runs when the
        // coroutine's locals are destroyed, whether it finished, threw or was stopped.
        const std::shared_ptr<void> guard(nullptr, [this](void*) { marks += "freed"; });
        co_await Inner(act);
        Mark("outer");
    }

    Routine AwaitLoad() {
        co_await Scenes::Load("Room", LoadMode::Additive);
        Mark("loaded");
        co_await NextFixedStep();
        Mark("fixed");
    }

    Ref<Probe> host = Probe::Create("Host");
    Flag flag;
    std::string marks;
};

TEST_F(RoutineTest, EachWaitEndsInItsFrame) {
    const RoutineHandle handle = host->StartRoutine(EveryWait());
    EXPECT_EQ(marks, "over@0 ");
    RunFrames(100);
    flag.raised = true;
    EXPECT_TRUE(handle.IsRunning());
    RunFrames();
    // The second end of frame is that of frame 2, since its wait began at the end of frame 1. Half
    // a second is 30 frames (3 to 33) and a real second 60 (33 to 93), even at scale 0. Awaiting a
    // handle takes one frame more than awaiting a routine directly.
    EXPECT_EQ(marks, "over@0 frame@1 end@1 end@2 fixed@3 scaled@33 real@93 handle@94 flag@101 ");
    EXPECT_FALSE(handle.IsRunning());
    handle.Stop();
}

TEST_F(RoutineTest, AWaitForASceneLoadEndsBeforeTheFixedStepsOfItsFrame) {
    WriteContent("Room.scene.json", R"({"objects": []})");
    // The first frame is shorter than a fixed step; the second holds one.
    RunFrames();
    host->StartRoutine(AwaitLoad());
    RunFrames();
    EXPECT_EQ(marks, "loaded@2 fixed@2 ");
}

TEST_F(RoutineTest, StoppedFromInsideItRunsToItsNextWaitAndIsThenFreed) {
    RoutineHandle handle;
    const std::function<void()> stops[] = {
        [&] { handle.Stop(); },
        [&] { host->StopAllRoutines(); },
        [&] { host->Owner()->SetActive(false); },
        [&] { DestroyNow(host); },
        [&] { DestroyNow(host->Owner()->GetScene()); },
    };
    for (const auto& stop : stops) {
        marks.clear();
        host = Probe::Create("Host");
        handle = host->StartRoutine(Outer(stop));
        RunFrames(3);
        // The first of the three frames ends the NextFrame wait, hence the minus 2. The line after
        // act still runs, but neither inner nor outer is reached.
        EXPECT_EQ(marks, Format("ran on@{} freed", Time::FrameCount() - 2));
    }
}

TEST_F(RoutineTest, ItOutlivesADisabledHostButNeverStartsOnAnInactiveOne) {
    host->StartRoutine(Outer([&] { host->SetEnabled(false); }));
    RunFrames(2);
    host->Owner()->SetActive(false);
    // Seconds(0) ends at once on an active host, so the missing mark shows that the body was not
    // entered.
    EXPECT_FALSE(host->StartRoutine(After(Seconds(0), "never")));
    EXPECT_EQ(marks, "ran on@1 inner@2 outer@2 freed");
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndItsParentOnly) {
    host->StartRoutine(Outer([] { throw std::runtime_error("boom"); }));
    host->StartRoutine(After(NextFrame(), " other"));
    RunFrames(3);
    EXPECT_TRUE(TakeError("on 'Host' failed: boom"));
    EXPECT_EQ(marks, "freed other@1 ");
}

class Guest : public Component {
public:
    Routine Count(WaitCondition* condition, int* result) {
        co_await NextFrame();
        co_await NextFrame();
        *result = ++counts.at(0);
        co_await *condition;
        *result = -1;
    }

private:
    std::vector<int> counts{41};
};

TEST_F(RoutineTest, AMemberRoutineKeepsItsObjectsMemoryAndEndsWithItsCondition) {
    const Ref<Guest> guest = SceneObject::Create("Guest")->Add<Guest>();
    auto condition = std::make_unique<Flag>();
    int result = 0;
    const RoutineHandle handle = host->StartRoutine(guest->Count(condition.get(), &result));
    // The host runs the routine, so the guest's destruction does not stop it. It goes on to raise
    // 41 to 42 in a vector of the dead guest, whose memory must therefore stay.
    DestroyNow(guest->Owner());
    RunFrames(3);
    // The routine is now waiting on a condition that no longer exists: it ends there, without
    // writing -1.
    condition.reset();
    RunFrames();
    EXPECT_EQ(result, 42);
    EXPECT_FALSE(handle.IsRunning());
}

}  // namespace
}  // namespace engine
