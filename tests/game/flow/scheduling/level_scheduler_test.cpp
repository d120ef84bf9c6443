/*
 * Runs lists of level steps through the LevelScheduler and checks the level clock, the current
 * step and the events that come out. Most tests install their counters and observers, then call
 * Play() with a list of step names and let frames or level time pass. Observers also serve as a
 * way into the run: one that reacts to hideCreateCustomerButton acts from inside that step. The
 * later tests cover what hangs on the clock, namely repeated appearances and time triggers.
 */
#include "game/cinematics/director/cine_director_controller.h"
#include "game/flow/boot/config.h"
#include "game/flow/levels/location.h"
#include "game/flow/running_shift.h"
#include "game/flow/scheduling/multiple_appearance_parameters.h"
#include "game/frontend/world_map/world_map_ui.h"
#include "game/investigation/minigames/mini_game.h"
#include "platform/pause/pause_manager.h"
#include "platform/sdk/quorvane_sdk.h"
#include "sdk_library/script.h"

namespace {

using LevelSchedulerTest = RunningShift;
using testing::ElementsAre;

// Has no steps of its own and no default ones, and records whether the scheduler finished it.
struct SteplessLevel : CustomerLevel {
    std::vector<const TypeInfo*> GetDefaultLevelSteps() const override { return {}; }
    void Finish() override { finished = true; }

    bool finished = false;
};

// The level time is in milliseconds, so a clock that runs for the whole second gains 1000.
int ClockGainInASecond(void (*runSeconds)(float)) {
    const int before = LevelScheduler::LevelTime();
    runSeconds(1);
    return LevelScheduler::LevelTime() - before;
}

TEST_F(LevelSchedulerTest, TheClockRunsOnlyWhilePlayIsLive) {
    // Before a level is ready the clock stands still.
    EXPECT_EQ(ClockGainInASecond(RunSeconds), 0);
    Play();
    EXPECT_EQ(WorldMap_UI::lastSelectedlevel(), level);
    const auto game = Assets::Create<MiniGame>();
    // The changes add up: each row starts from the state that the rows before it left, so the
    // speed of 2 holds to the end.
    const std::pair<std::function<void()>, int> changes[] = {
        {[&] { events.onChangeSpeed.Invoke(2); }, 1000},    {[&] { events.tellStoryStarted.Invoke(); }, 0},
        {[&] { events.tellStoryFinished.Invoke(); }, 1000}, {[&] { events.miniGameStarted.Invoke(game); }, 0},
        {[&] { game->isChallenge = true; }, 1000},
    };
    for (const auto& change : changes) {
        change.first();
        EXPECT_EQ(ClockGainInASecond(RunSeconds), change.second) << "change " << &change - changes;
        // The speed shows in the length of a frame, not in the gain above: a second of RunSeconds
        // is 1000 at either speed.
        EXPECT_EQ(LevelScheduler::FloatLevelDeltaTime(), change.second > 0 ? 2 * kFrame : 0);
    }
}

TEST_F(LevelSchedulerTest, LeavingAPausedLevelUnpausesAndRunsNoFurtherStep) {
    const int& finished = Count(events.levelFinished);
    const int& cleared = Count(events.onClearLevel);
    Play(R"(["StartShiftLevelStep", "DelayLevelStep", "EndOfGameplayLevelStep", "WaitForEver"])");
    PauseManager::SetIsPaused(true);
    EXPECT_EQ(ClockGainInASecond(RunSeconds), 0);
    // A paused level is still in play; only its clock has stopped.
    EXPECT_TRUE(LevelScheduler::IsInGamePlay());
    LevelScheduler::StopCurrentLevel();
    // Gives a leftover run the time to get past its delay and raise levelFinished, which must not
    // happen.
    RunSeconds(3);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(finished, 0);
}

TEST_F(LevelSchedulerTest, AFailureFromInsideAStepEndsTheOldRunThere) {
    const int& hidden = Count(events.hideCreateCustomerButton);
    const int& finished = Count(events.levelFinished);
    // The failure is raised while the first step is still being run.
    events.hideCreateCustomerButton.Observe([&] { events.levelFailed.Invoke(); });
    Play(R"(["HideCreateCustomerButtonLevelStep", "HideCreateCustomerButtonLevelStep",
             "EndOfGameplayLevelStep", "WaitForEver"])");
    // The second hide step would make this 2. As the old run doesn't get that far, the one
    // levelFinished comes from the failure and not from the old run's last step.
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(PauseManager::IsPaused() && LevelScheduler::Instance()->IsRunning());
}

TEST_F(LevelSchedulerTest, AnEntryThatIsNoStepStopsTheRunBeforeItBegins) {
    Play(R"(["StartShiftLevelStep", "NextCustomerCaller"])");
    EXPECT_TRUE(TakeError("NextCustomerCaller isn't a ILevelStep"));
    // The first entry is a valid step, yet it hasn't run either: the whole list is checked before
    // anything starts.
    EXPECT_FALSE(LevelScheduler::Instance()->GameStarted());
}

TEST_F(LevelSchedulerTest, WithoutCinematicsTheDirectorAnswersAndAStarlessShiftAsksForNoOutro) {
    SceneObject::Create("Director")->Add<CineDirectorController>();
    // Set before Play(), as the outro step looks at this switch.
    VRAX::Config::Instance()->disableSDKs = true;
    const int& lifted = Count(events.requestCloseLoadingScreen);
    const int& outros = Count(events.onOutroFinishedInLevel);
    // Gives the shift its first star between the two outros, which are otherwise the same.
    events.hideCreateCustomerButton.Observe([&] { score->IncreaseScore(100); });
    Play(R"(["PlayIntroLevelStep", "PlayOutroLevelStep", "HideCreateCustomerButtonLevelStep",
             "PlayOutroLevelStep", "WaitForEver"])");
    RunFrames(5);
    EXPECT_EQ(LevelScheduler::Instance()->DebugState(), "WaitForEver");
    EXPECT_EQ(lifted, 2);
    // Only the outro after the star is asked for; the starless one is skipped and the run goes on.
    EXPECT_EQ(outros, 1);
}

TEST_F(LevelSchedulerTest, TheOutroTellsThePublisherOnlyWithSdks) {
    SceneObject::Create("Director")->Add<CineDirectorController>();
    // Initialised while the SDKs are still on, which accounts for the first of the two calls
    // below.
    QuorvaneSDK::initialize({});
    VRAX::Config::Instance()->disableSDKs = true;
    // Between the outros the shift gains a star and the SDKs come back, so only the second outro
    // can report a win.
    events.hideCreateCustomerButton.Observe([&] {
        VRAX::Config::Instance()->disableSDKs = false;
        score->IncreaseScore(100);
    });
    Play(
        R"(["PlayOutroLevelStep", "HideCreateCustomerButtonLevelStep", "PlayOutroLevelStep", "WaitForEver"])");
    RunFrames(5);
    EXPECT_THAT(SdkScript::Get().TakeCalls(),
                ElementsAre("initialize", "run 14 level_name 2_regular level_status won"));
}

TEST_F(LevelSchedulerTest, ALevelWithoutStepsFinishesAtOnce) {
    const auto stepless = Assets::Create<SteplessLevel>();
    // The level is added to a location first, as every level that is played belongs to one.
    level->location()->levelsInLocation.push_back(stepless);
    events.levelReady.Invoke(stepless);
    RunFrames();
    EXPECT_TRUE(stepless->finished);
}

TEST_F(LevelSchedulerTest, AShiftWithoutAnOrderListServesNobodyUntilItsTimeIsUp) {
    const std::vector<int>& ends = SecondsOf(events.hideCreateCustomerButton);
    // With no customers the serving step has only the clock to wait for, so the button is hidden
    // when the 100 s are over.
    Play(R"(["StartShiftLevelStep", "ServeCustomersLevelStep", "WaitForAllCustomersExitLevelStep",
             "HideCreateCustomerButtonLevelStep", "WaitForEver"])");
    RunToLevelTime(101000);
    EXPECT_THAT(ends, ElementsAre(100));
}

TEST_F(LevelSchedulerTest, AppearancesSpreadOverWhatIsLeftAndFollowGainedTime) {
    using Method = MultipleAppearanceParameters::RescheduleMethod;
    Play();
    // Leaves 80 s, which three appearances divide into four gaps of 20 s: 40, 60 and 80 s.
    LevelScheduler::SetFloatLevelTime(20000);
    // A map keeps its elements in place when more are added, which the running routines and the
    // listeners rely on.
    std::map<Method, MultipleAppearanceParameters> schedules;
    std::map<Method, std::vector<int>> shown;
    for (const Method method : {Method::None, Method::Translate, Method::Scale}) {
        MultipleAppearanceParameters& schedule = schedules[method];
        schedule._appearanceRandomTimeShift = 0;
        schedule.rescheduleMethod = method;
        schedule.show.AddListener(
            [&, method] { shown[method].push_back(LevelScheduler::LevelTime() / 1000); });
        LevelScheduler::Instance()->StartRoutine(schedule.Tick());
    }
    events.nextClientTimeAdvanced.Invoke(8000);
    RunToLevelTime(90000);
    // The order gained 8 s. None ignores them and Translate moves each appearance 8 s forward.
    EXPECT_THAT(shown[Method::None], ElementsAre(40, 60, 80));
    EXPECT_THAT(shown[Method::Translate], ElementsAre(32, 52, 72));
    // Scale shrinks the distance from 20 s by 72 / 80 = 0.9: 20 + 40 * 0.9 = 56 and 20 + 60 * 0.9
    // = 74. The first appearance stays at 40.
    EXPECT_THAT(shown[Method::Scale], ElementsAre(40, 56, 74));

    WriteContent("Blink.asset.json", R"({"$class": "CustomerLevel", "serviceDuration": 0})");
    std::vector times{5};
    // A level without duration gives no ratio to spread over, so the times are left as they are.
    schedules[Method::None].SetStartTimeFromNow(times, *Assets::Load<Level>("Blink"));
    EXPECT_THAT(times, ElementsAre(5));
}

TEST_F(LevelSchedulerTest, TriggersCountFromEitherEndUntilTheyAreDisabled) {
    // The first trigger has no time and fires at 0; the second counts from the end, 100 - 98 = 2
    // s. The random range stays within the fifth second, so it reads as 4 wherever it falls.
    LoadObjects(R"([{"name": "Bell", "components": {
        "EventEmitter": {"eventsSource": [{"eventName": "beginTimer"}]},
        "LevelTimeTrigger": {
            "fixedTimeTriggers": [
                {"OnReachedLevelTime": {"method": "EmitAll"}},
                {"_time": 98000, "timeFromEnding": true, "OnReachedLevelTime": {"method": "EmitAll"}},
                {"_time": 9000, "OnReachedLevelTime": {"method": "EmitAll"}}],
            "randomTimeTriggers": [{"from": 4000, "to": 4900, "OnReachedLevelTime": {"method": "EmitAll"}}]}}}])");
    const std::vector<int>& rung = SecondsOf(events.beginTimer);
    Play();
    RunToLevelTime(6000);
    // LevelTimeTrigger is the last component of the bell. Disabled at 6 s, it can't fire its
    // trigger at 9 s.
    FindObject("Bell")->Components().back()->SetEnabled(false);
    RunToLevelTime(10000);
    EXPECT_THAT(rung, ElementsAre(0, 2, 4));
}

}  // namespace
