/*
 * Puts the singletons, the object pool, the time scale, timed routines and small components to
 * work inside a running engine. A test builds its objects from JSON or with SceneObject::Create,
 * lets time pass with RunFrames or RunSeconds, and compares what the components then report. Many
 * effects, such as removing a surplus singleton, are visible only after a frame has run, so the
 * order of those calls is part of what is checked.
 */
#include "engine/data/describe.h"
#include "engine/scene/frame.h"
#include "framework/core/components/asset_singleton.h"
#include "framework/core/components/singleton.h"
#include "framework/core/components/small_components.h"
#include "framework/core/pools/component_pool.h"
#include "framework/core/time/routine_starter.h"
#include "framework/core/time/time_scale.h"
#include "framework/core/time/timed_waits.h"
#include "support/engine_test.h"

namespace {

using ComponentsTest = EngineTest;

// Its static flag decides what a second instance does: with false the newcomer takes over, with
// true the newcomer is removed. Being static, it gives the same answer whichever Warden is asked.
struct Warden : Singleton<Warden> {
    bool ShouldAutoDestroyIfInstanceExists() const override { return yields; }

    static inline bool yields = false;
};

struct Porter : AutoSingleton<Porter> {};
struct Keeper : PersistentSingleton<Keeper> {};

struct HouseRules : AssetSingleton<HouseRules> {
    static void Describe(Type<HouseRules>& type) { type.Annotate(AssetSingletonFolderAttribute{"Rules"}); }
    // Adds 1 only if Instance() already returns this object while the hook runs, so the count also
    // checks that the instance is set before the hook is called.
    void OnInstanceLoaded() override { loads += Instance() == this; }

    int loads = 0;
};
REGISTER_TYPE(HouseRules);

TEST_F(ComponentsTest, TheNewestSingletonWinsUnlessItYields) {
    LoadObjects(R"([{"name": "A"}, {"name": "B"}, {"name": "C"}])");
    FindObject("A")->Add<Warden>();
    const auto second = FindObject("B")->Add<Warden>();
    EXPECT_TRUE(TakeError("Warden already existing at Test1:/A ... overriding it with Test1:/B"));
    Warden::yields = true;
    const auto third = FindObject("C")->Add<Warden>();
    // A and B both still carry a Warden, so the search has no single answer: it returns nothing
    // and logs an error instead of picking one.
    EXPECT_FALSE(Warden::Search());
    EXPECT_TRUE(TakeError("really wrong  - there"));
    RunFrames();
    // Only the surplus component goes; its object C stays.
    EXPECT_TRUE(!third && FindObject("C"));
    EXPECT_EQ(Warden::Instance(), second);
    DestroyNow(second);
    // Exists() does not look through the scene, so it is false although A still has a Warden.
    // Instance() does look, and now finds just that one.
    EXPECT_FALSE(Warden::Exists());
    EXPECT_EQ(Warden::Instance()->Name(), "A");
}

TEST_F(ComponentsTest, OnlyASingletonThatWasMadeOnDemandIsKeptAndNoneIsMadeAfterQuitting) {
    const auto placed = SceneObject::Create("Desk")->Add<Porter>();
    // A component placed by hand stays in its own scene. Once it is destroyed, Instance() makes a
    // new one, and that one goes to the kept scene.
    EXPECT_NE(Porter::Instance()->Owner()->GetScene(), Scenes::Kept());
    DestroyNow(placed);
    EXPECT_EQ(Porter::Instance()->Owner()->GetScene(), Scenes::Kept());
    EXPECT_EQ(Keeper::Instance()->Owner()->GetScene(), Scenes::Kept());
    SceneObject::Create("Rival")->Add<Keeper>();
    RunFrames();
    // Here the rival's whole object is removed, whereas a yielding Warden loses only the
    // component.
    EXPECT_FALSE(FindObject("Rival"));
    Frame::Shutdown();
    EXPECT_FALSE(Porter::Instance());
    EXPECT_THROW(Porter::CheckInstanceAccessConditions(), std::logic_error);
}

TEST_F(ComponentsTest, AnAssetSingletonHearsOfItsLoadOnlyThroughInstance) {
    EXPECT_FALSE(HouseRules::Instance());
    EXPECT_TRUE(Logged("Can't load singleton at Rules/HouseRules."));
    WriteContent("Rules/HouseRules.asset.json", R"({"$class": "HouseRules"})");
    // This call must come before Instance(): it already brings the asset in, so the hook is not
    // run and loads stays 0. After Refresh() the next Instance() does the loading itself and the
    // count becomes 1.
    EXPECT_TRUE(HouseRules::HasAsset());
    EXPECT_EQ(HouseRules::Instance()->loads, 0);
    HouseRules::Refresh();
    EXPECT_EQ(HouseRules::Instance()->loads, 1);
}

TEST_F(ComponentsTest, APoolGrowsByHalfAndAnEarlyGiveBackCancelsTheCountdown) {
    AutoDespawnPool pool;
    EXPECT_FALSE(pool.Spawn());
    pool.InitWithSize(3, SceneObject::Create("Spark")->Add<AutoDespawnPoolableComponent>(), "sparks", {});
    // Three spawns empty the stack and the fourth makes it grow: half of 3, rounded up, is 2, so
    // the new size is 5.
    for (int i = 0; i < 4; ++i) {
        pool.Spawn();
    }
    EXPECT_TRUE(Logged("Refilled stack. New size = 5"));
    const auto last = pool.HandedOut().back();
    RunSeconds(0.6f);
    pool.DespawnAll();
    // Giving back an object that DespawnAll has already returned must not store it twice, or the
    // count would be 6.
    pool.Despawn(last);
    EXPECT_EQ(pool.AvailablesObjectsInPool(), 5);
    EXPECT_EQ(pool.Spawn(), last);
    // The first countdown had run for 0.6 seconds. Had it survived the give-back, it would have
    // ended during these 0.9 seconds; the fresh one ends only in the next 0.2.
    RunSeconds(0.9f);
    EXPECT_EQ(pool.ActiveObjects(), 1);
    RunSeconds(0.2f);
    EXPECT_EQ(pool.AvailablesObjectsInPool(), 5);
    // A pooled object destroyed from outside leaves a dead entry, which Spawn must pass over.
    DestroyNow(last->Owner());
    EXPECT_TRUE(pool.Spawn());
}

TEST_F(ComponentsTest, PausesNest) {
    // The steps build on each other, so their order matters. Two pauses need two plays: after the
    // first, the scale is still 0. Force shows 3 without losing the 2 underneath, and a surplus
    // Play changes nothing. Lerp multiplies the scale held at StartLerp, 2 * 0.25 = 0.5. ResetTime
    // also drops an open pause, and 0.1 is the lowest value that SetTimeScale lets through.
    const std::pair<void (*)(), float> steps[] = {
        {TimeScale::SpeedUpTime, 2},
        {TimeScale::Pause, 0},
        {TimeScale::Pause, 0},
        {TimeScale::Play, 0},
        {[] { TimeScale::Force(3); }, 3},
        {TimeScale::Play, 2},
        {TimeScale::Play, 2},
        {TimeScale::StartLerp, 2},
        {[] { TimeScale::Lerp(0.25f); }, 0.5f},
        {TimeScale::EndLerp, 2},
        {TimeScale::Pause, 0},
        {TimeScale::ResetTime, 1},
        {[] { TimeScale::SetTimeScale(0); }, 0.1f},
        {TimeScale::SlowDownTime, 0.1f},
    };
    for (const auto& step : steps) {
        step.first();
        EXPECT_EQ(Time::Scale(), step.second) << "step " << &step - steps;
    }
    EXPECT_THROW(TimeScale::Force(0), std::logic_error);
    EXPECT_THROW(TimeScale::EndLerp(), std::logic_error);
}

Routine HalfASecond() {
    co_await WaitForMilliseconds(500);
}

TEST_F(ComponentsTest, AStartersHostLastsAsLongAsItsRoutineWhichAPauseHolds) {
    const Ref<RoutineStarter> host = RoutineStarter::Start(HalfASecond());
    TimeScale::Pause();
    // This paused second does not count towards the wait. Afterwards 0.45 seconds are too few for
    // the 500 milliseconds, and 0.55 are enough.
    RunSeconds(1);
    TimeScale::Play();
    RunSeconds(0.45f);
    EXPECT_TRUE(host);
    RunSeconds(0.1f);
    EXPECT_FALSE(host);
}

TEST_F(ComponentsTest, SmallComponentsDoTheirJobs) {
    LoadObjects(R"([
        {"name": "Spinner", "scale": 2, "components": {"Rotate": {}, "KeepAcrossSceneLoads": {}}},
        {"name": "Tail", "components": {"ParentConstraint":
            {"anchor": "Spinner", "localPosition": [0, 0, 1], "useAnchorScale": true}}},
        {"name": "Spare", "components": {"TestCompression": {},
            "FallbackComponent": {"componentsToManage": [".#TestCompression"]}}},
        {"name": "Main", "components": {"TestCompression": {}}},
        {"name": "Phone", "components": {"PlatformActivation": {"platforms": ["Android"], "activate": true}}},
        {"name": "Desk", "components": {"PlatformActivation": {"platforms": ["Android"]}}},
        {"name": "Shy", "components": {"AutoDeactivation": {}}}])");
    RunSeconds(0.9f);
    // The anchor's scale stretches the offset (0, 0, 1) to (0, 0, 2), and 0.9 seconds of default
    // rotation carry it a quarter turn to (2, 0, 0).
    EXPECT_LT(Distance(Named<Transform>("Tail")->Position(), Vector3(2, 0, 0)), 0.001f);
    EXPECT_EQ(Named<Transform>("Tail")->LocalScale(), Vector3(2));
    EXPECT_EQ(FindObject("Spinner")->GetScene(), Scenes::Kept());
    // FindObject without Search::All passes over inactive objects, so a missing name here means
    // deactivated, not destroyed.
    EXPECT_TRUE(FindObject("Desk") && !FindObject("Phone") && !FindObject("Shy"));
    EXPECT_FALSE(Named<TestCompression>("Spare")->IsEnabled());
    // The fallback holds Spare's component disabled while Main offers an active one of the same
    // class, and enables it once that is gone.
    FindObject("Main")->SetActive(false);
    RunFrames();
    EXPECT_TRUE(Named<TestCompression>("Spare")->IsEnabled());
}

}  // namespace
