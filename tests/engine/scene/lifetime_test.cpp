/*
 * Runs frames over small object trees and compares the journal that Probe keeps with the callback
 * order expected. The tests act from outside with SetActive, Destroy and Frame::Run, or from
 * within a callback through Probe::inside. Probe::Take empties the journal, so an expectation
 * covers just what came since the last Take. The final test leaves scenes aside and checks Action
 * on a target that frees itself.
 */
#include "engine/data/describe.h"
#include "engine/scene/frame.h"
#include "probe.h"

namespace engine {

REGISTER_TYPE(Probe);

namespace {

using LifetimeTest = EngineTest;

// A and B are the plain case. C is inactive, so it is loaded but not created, and D is active with
// its component off, so it is created but not enabled.
constexpr std::string_view kFamily = R"([
    {"name": "A", "components": {"Probe": {}}, "children": [{"name": "B", "components": {"Probe": {}}}]},
    {"name": "C", "active": false, "components": {"Probe": {}}},
    {"name": "D", "components": {"Probe": {"enabled": false}}}])";

TEST_F(LifetimeTest, CallbacksComeInTheirOrder) {
    LoadObjects(kFamily);
    EXPECT_EQ(Probe::Take(),
              "A.loaded B.loaded C.loaded D.loaded A.create A.enable B.create B.enable D.create");
    Frame::Run(0.02f);
    EXPECT_EQ(Probe::Take(), "A.start B.start A.update B.update A.late B.late");
    // Destroy waits for the end of the frame: A and B still get their fixed step, update and late
    // update before they are disabled and destroyed. C was not created, so its end is silent.
    Destroy(FindObject("A"));
    Destroy(FindObject("C", Search::All));
    Frame::Run(0.02f);
    EXPECT_EQ(Probe::Take(),
              "A.fixed B.fixed A.update B.update A.late B.late A.disable B.disable A.destroy B.destroy");
    Frame::Shutdown();
    EXPECT_EQ(Probe::Take(), "D.quit D.destroy");
}

TEST_F(LifetimeTest, AChildThatItsParentSwitchesOffIsCreatedAtItsFirstActivation) {
    // B has had its loaded callback when A's create switches it off, so its create and enable wait
    // for the SetActive(true) below.
    Probe::inside = [](Probe& probe, std::string_view callback) {
        if (probe.Name() == "A" && callback == "create") {
            probe.GetTransform()->Child(0)->Owner()->SetActive(false);
        }
    };
    LoadObjects(kFamily);
    EXPECT_THAT(Probe::Take(), testing::EndsWith("A.create A.enable D.create"));
    FindObject("/A/B", Search::All)->SetActive(true);
    EXPECT_EQ(Probe::Take(), "B.create B.enable");
}

TEST_F(LifetimeTest, AComponentMayDestroyItselfItsObjectOrItsSceneFromAnyCallback) {
    const std::function<Ref<Object>(Probe&)> victims[] = {
        [](Probe& probe) { return Ref(&probe); },
        [](Probe& probe) { return probe.Owner(); },
        [](Probe& probe) { return probe.GetTransform()->Root()->Owner(); },
        [](Probe& probe) { return probe.Owner()->GetScene(); },
    };
    for (std::string_view when :
         {"loaded", "create", "enable", "start", "fixed", "update", "late", "disable", "destroy"}) {
        for (const auto& victim : victims) {
            for (bool now : {true, false}) {
                SCOPED_TRACE(Format("{}, victim {}, now {}", when, &victim - victims, now));
                Ref<Probe> culprit;
                Probe::inside = [&](Probe& probe, std::string_view callback) {
                    if (callback == when && probe.Name() == "B") {
                        culprit = &probe;
                        now ? DestroyNow(victim(probe)) : Destroy(victim(probe));
                    }
                };
                const Ref<Scene> scene = LoadObjects(kFamily);
                RunFrames(3);
                // Brings on the disable and destroy callbacks in the runs where B is still alive;
                // the frame after it carries out a Destroy asked for within them.
                DestroyNow(FindObject("B"));
                RunFrames();
                // Set but dead shows both that the callback was reached and that the probe is
                // gone.
                EXPECT_TRUE(culprit.IsSet() && !culprit);
                DestroyNow(scene);
                auto count = [](const std::string& entry) {
                    return std::ranges::count(Probe::journal, entry);
                };
                for (const std::string name : {"A", "B", "D"}) {
                    EXPECT_EQ(count(name + ".create"), count(name + ".destroy"));
                    EXPECT_EQ(count(name + ".enable"), count(name + ".disable"));
                }
                EXPECT_TRUE(FindAllOfType<Component>(Search::All).empty());
                Probe::Take();
            }
        }
    }
}

TEST_F(LifetimeTest, UsingADeadRefEndsOnlyThatCallback) {
    const Ref<Probe> dead = Probe::Create("Gone");
    DestroyNow(dead->Owner());
    EXPECT_TRUE(dead == nullptr);
    Probe::Create("Second", Probe::Create("First")->GetTransform());
    RunFrames();
    Probe::inside = [&](Probe& probe, std::string_view callback) {
        if (callback == "update" && probe.Name() == "Second") {
            // This use fails inside OnUpdate, after Note has written the entry; Second still gets
            // its late update.
            dead->SetEnabled(false);
        }
    };
    RunFrames();
    EXPECT_TRUE(
        TakeError("OnUpdate of engine::Probe on 'First/Second' failed: use of a destroyed engine::Probe"));
    EXPECT_THAT(Probe::Take(), testing::EndsWith("Second.update First.late Second.late"));
}

TEST_F(LifetimeTest, DelayedCallsAndDestructionFollowScaledTime) {
    const Ref<Probe> probe = Probe::Create("A");
    int calls = 0;
    probe->CallLater(0.5f, [&] { ++calls; });
    probe->CallLater(2, [&] { calls += 10; });
    Destroy(probe->Owner(), 1);
    Time::SetScale(0.5f);
    // At half speed 0.5 s of scaled time last 60 frames, and the destruction at 1 s comes at frame
    // 120. So 59 frames bring nothing, 119 bring one call, and 120 the end of the probe, which
    // takes the call due at 2 s with it.
    RunFrames(59);
    EXPECT_EQ(calls, 0);
    RunFrames(60);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(probe);
    RunFrames();
    EXPECT_FALSE(probe);
    RunSeconds(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(LifetimeTest, FramesAreClampedAndFixedStepsStandAtScaleZero) {
    Probe::Create("A");
    Frame::Run(0.001f);
    EXPECT_EQ(Time::Delta(), 0.004f);
    int steps = 0;
    Probe::inside = [&](Probe&, std::string_view callback) {
        steps += callback == "fixed";
        EXPECT_EQ(Time::Delta() == 0.02f, callback == "fixed");
    };
    // Five steps of 0.02 s are all that a 3 s frame yields, while the real clock still counts
    // 0.001 + 3 in full.
    Frame::Run(3);
    EXPECT_EQ(steps, 5);
    EXPECT_NEAR(Time::RealSinceStart(), 3.001, 1e-6);
    Time::SetScale(0);
    Probe::Take();
    Frame::Run(3);
    EXPECT_EQ(Probe::Take(), "A.update A.late");
}

struct Tally : Tracked {
    void Add(int amount) { *total += amount; }
    void DropSelf() {
        // This may drop the last owner while the method is still running. Add then reads total,
        // which works only because Action shares ownership for the length of the call.
        owner->reset();
        Add(100);
    }

    int* total = nullptr;
    std::shared_ptr<Tally>* owner = nullptr;
};

TEST_F(LifetimeTest, ActionsCompareByTargetAndMethodAndHoldASharedTargetForTheCall) {
    int total = 0;
    auto tally = std::make_shared<Tally>();
    tally->total = &total;
    tally->owner = &tally;
    const Action<int> add(tally.get(), &Tally::Add);
    const Action<int> drop(tally.get(), &Tally::DropSelf);
    EXPECT_TRUE(add == Action<int>(tally.get(), &Tally::Add));
    EXPECT_FALSE(add == drop);
    add(1);
    // The argument is dropped, as DropSelf takes none. The total goes from 1 to 101, and the last
    // add finds no target and changes nothing.
    drop(0);
    add(1);
    EXPECT_EQ(total, 101);
    EXPECT_FALSE(add);
}

}  // namespace
}  // namespace engine
