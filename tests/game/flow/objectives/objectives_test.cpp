/*
 * Plays objectives inside a running 100 s shift and feeds them the game events that their trackers
 * listen to. Start() loads one DataObjective from a few JSON fields and begins the shift; the test
 * then raises events or moves the level clock and looks at the goal, its gauge and the events it
 * raises in return. The composite objective and the mouse game are loaded by their own tests in
 * the same manner.
 */
#include "engine/ui/image.h"
#include "framework/services/pointer/pointable.h"
#include "game/floor/customers/customer.h"
#include "game/floor/services/service.h"
#include "game/floor/tray/inventory.h"
#include "game/flow/objectives/composite_objective.h"
#include "game/flow/objectives/data_objective.h"
#include "game/flow/objectives/objective_gauge.h"
#include "game/flow/running_shift.h"

namespace {

// Makes the parameters of a customer public, so that a test can fill in an order by hand.
struct AskingCustomer : Customer {
    using Customer::parameters;
};

class ObjectivesTest : public RunningShift {
protected:
    /// Starts the shift with one data objective that has these fields.
    Ref<DataObjective> Start(std::string_view fields) {
        // The fields are the inside of a JSON object without its braces, which the tripled and
        // doubled braces here supply. The objective is loaded before Play() so that it is there
        // when the level becomes ready.
        LoadObjects(Format(R"([{{"name": "Goal", "components": {{"DataObjective": {{{}}}}}}}])", fields));
        Play();
        return Named<DataObjective>("Goal");
    }

    static Ref<Customer> CustomerAskingFor(const Ref<Service>& service) {
        const Ref<SceneObject> object = SceneObject::Create("Guest");
        // The object stays inactive, so the customer never starts to act; the trackers only need
        // its order.
        object->SetActive(false);
        const auto customer = object->Add<AskingCustomer>();
        customer->parameters = std::make_shared<CustomerParameters>();
        customer->parameters->orderList = {
            std::make_shared<CustomerParameters::Order>(CustomerParameters::Order{{}, service})};
        return customer;
    }
};

TEST_F(ObjectivesTest, CountingFillsTheGaugeAndEndsOnce) {
    const auto goal = Start(R"("tracker": {"$class": "ComboServiceTracker", "maxCount": 4},
                               "gauge": "@templates/objectives/gauge", "atLevelEnd": "Fail")");
    const int& ended = Count(events.objectiveEnded);
    // Four counts make four parts, which need three dividers.
    EXPECT_EQ(FindObjects("Divider").size(), 3u);
    for (const int combo : {1, 2, 3}) {
        events.productServed.Invoke({combo});
    }
    // Combo 1 doesn't count, so two of four are done. The arc is filled from 0.155 to 0.845, and
    // half of that is 0.155 + 0.69 * 0.5 = 0.5.
    EXPECT_NEAR(Named<Image>("Arc")->FillAmount(), 0.5f, 1e-5f);
    // Two of these complete the goal; the third arrives after the end and must not end it again.
    for (const int combo : {2, 2, 2}) {
        events.productServed.Invoke({combo});
    }
    events.levelFinished.Invoke();
    // The end of the level fails only what is unfinished, so "Fail" doesn't undo the success.
    EXPECT_TRUE(goal->IsSuccessfull() && score->HasCompletedObjective());
    goal->End(false);
    EXPECT_TRUE(TakeError("Objective Goal is already finished."));
    EXPECT_EQ(ended, 1);
    RunSeconds(3);
    // Three seconds after the end the gauge still has its dial but has removed its steps.
    EXPECT_TRUE(FindObject("Dial") && !FindObject("Steps"));
}

TEST_F(ObjectivesTest, AGoalOfNothingIsWholeAtItsFirstCount) {
    const auto goal = Start(R"("tracker": {"$class": "ComboServiceTracker", "maxCount": 0},
                               "gauge": "@templates/objectives/gauge")");
    // With a maximum of 0 the ratio can't be a division; the first count makes it 1, which is
    // 0.845 on the arc.
    events.productServed.Invoke({2});
    EXPECT_TRUE(goal->IsSuccessfull());
    EXPECT_NEAR(Named<Image>("Arc")->FillAmount(), 0.845f, 1e-5f);
}

TEST_F(ObjectivesTest, TheLevelsEndFailsWhatIsUnfinishedAndLevelOneTellsNobody) {
    // Set before the shift starts. In level 1 the objective finishes as usual but raises no
    // objectiveEnded.
    level->levelNumber = 1;
    const auto goal =
        Start(R"("tracker": {"$class": "ReachXStarsTracker", "maxCount": 2}, "atLevelEnd": "Fail")");
    const int& ended = Count(events.objectiveEnded);
    // The second star takes 200 points. The missing point comes after the level has finished, when
    // the goal has already failed.
    score->IncreaseScore(199);
    events.levelFinished.Invoke();
    score->IncreaseScore(1);
    EXPECT_TRUE(goal->IsFinished() && !goal->IsSuccessfull());
    EXPECT_EQ(ended, 0);
}

TEST_F(ObjectivesTest, ProgressEventsFireAsTheyAreCrossedOrInTurn) {
    const auto goal = Start(R"("tracker": {"$class": "GoldHeartsTracker"},
        "progressEvents": [{"percentage": 0.25}, {"percentage": 0.5}, {"percentage": 0.75}])");
    std::string fired;
    for (int i = 0; i < 3; ++i) {
        // The index is captured by value, because the loop variable is gone when the event fires.
        goal->progressEvents[i].OnReachedPercentage.AddListener([&fired, i] { fired += "ABC"[i]; });
    }
    const auto report = [&](std::initializer_list<float> values) {
        fired.clear();
        std::ranges::for_each(values, [&](float value) { goal->SetProgress(value); });
        return fired;
    };
    // The first report, 0.25, fires nothing; 0.5 then fires B and 1 fires C.
    EXPECT_EQ(report({0.25f, 0.5f, 1}), "BC");
    // Events that are crossed in one step fire from the last entry back to the first.
    EXPECT_EQ(report({0}), "CBA");
    goal->progressType = BaseObjective::ProgressType::Sequential;
    // In sequence the value doesn't matter: each report fires the next entry, and the fourth
    // starts again at A.
    EXPECT_EQ(report({0, 0, 0, 0}), "ABCA");
    // With nothing to count, the first count is full progress.
    goal->progressType = BaseObjective::ProgressType::Ratio;
    goal->tracker.As<CountingDataObjectiveTracker>()->Count(1);
    // The list wasn't cleared, so "ABCA" is still there; the jump from 0 to full adds "CBA".
    EXPECT_EQ(fired, "ABCACBA");
}

TEST_F(ObjectivesTest, ServicesCountOnlyWithinTheirWindow) {
    const auto goal = Start(R"("tracker": {"$class": "LotOfServicesTracker", "maxCount": 3})");
    const Ref<Customer> customer = CustomerAskingFor(Assets::Create<Treatment>());
    for (const int time : {0, 10000, 20000, 24000}) {
        // Looks at the result of the services before this one. The three at 0, 10 and 20 s lie too
        // far apart, while those at 10, 20 and 24 s fit, so the window is at least 14 s but less
        // than 20 s.
        EXPECT_FALSE(goal->IsFinished()) << time;
        RunToLevelTime(time);
        events.customerFinishedWork.Invoke(customer);
    }
    EXPECT_TRUE(goal->IsSuccessfull());
}

TEST_F(ObjectivesTest, AProductCountsOnceAndOnlyWhileItIsFresh) {
    // A maximum of 9 is out of reach here, so the objective keeps listening for the whole test.
    Start(R"("tracker": {"$class": "QuickUseTracker", "maxCount": 9})");
    const int& counted = Count(events.objectiveProgress);
    const IntAndCustomer served{1, CustomerAskingFor(Assets::Create<ProductRequest>())};
    events.productAddedToInventory.Invoke(std::make_shared<InventorySlot>());
    // The first product is 6 s old after this and no longer fresh.
    RunToLevelTime(6000);
    events.productAddedToInventory.Invoke(std::make_shared<InventorySlot>());
    events.productServed.Invoke(served);
    // The fresh product is used up by the first serving, so the second one finds nothing to count.
    events.productServed.Invoke(served);
    EXPECT_EQ(counted, 1);
}

TEST_F(ObjectivesTest, AMissionWaitsForAStarAndHoldsTheClock) {
    level->starsBlockedByObjectives = true;
    LoadObjects(R"([{"name": "Chain", "components": {"CompositeObjective": {"subObjectives": [
            {"objective": "First"}, {"objective": "Second", "isMilestone": true}]}},
        "children": [
            {"name": "First", "components": {"DataObjective": {"tracker": {"$class": "ReachXStarsTracker", "maxCount": 1}}}},
            {"name": "Second", "components": {"DataObjective": {"tracker": {"$class": "GoldHeartsTracker", "maxCount": 1}}}}]}])");
    // The test plays the part of whoever answers the preparation of a mission, so the chain can go
    // on at once.
    events.missionPrepare.Observe([&] { events.requestObjectiveActivation.Invoke(); });
    Play();
    score->IncreaseScore(100);
    RunSeconds(1);
    // The first goal is met by its 100 points, but the milestone waits for starReady before it
    // starts.
    EXPECT_FALSE(LevelScheduler::IsInMission() || FindObject("Second"));
    events.starReady.Invoke(0);
    RunFrames();
    // Read after a frame, when the mission has already stopped the clock.
    const int heldAt = LevelScheduler::LevelTime();
    events.openObjective.Invoke();
    RunFrames();
    EXPECT_TRUE(FindObject("Second"));
    BaseObjective::WinNextObjective();
    RunSeconds(2.5f);
    // Winning doesn't free the clock at once: the mission lasts for more than 2.5 s and at most 3
    // s after it.
    EXPECT_EQ(LevelScheduler::LevelTime(), heldAt);
    RunSeconds(0.5f);
    EXPECT_FALSE(LevelScheduler::IsInMission() || Named<CompositeObjective>("Chain")->IsFinished());
}

TEST_F(ObjectivesTest, TheMouseComesGoesAndIsFoundOnce) {
    // Without the random shift the three appearances divide the 100 s evenly, at 25, 50 and 75 s.
    LoadObjects(R"([{"name": "Mouse", "template": "templates/objectives/mouse",
                     "components": {"FindTheMouseGame": {"appearances": {"_appearanceRandomTimeShift": 0}}}}])");
    const int& found = Count(events.mouseFound);
    const auto hitArea = Named<Pointable>("Mouse");
    Play();
    for (const auto& [time, shows] :
         {std::pair(24000, false), {26000, true}, {28500, false}, {51000, true}}) {
        RunToLevelTime(time);
        EXPECT_EQ(hitArea->IsEnabled(), shows) << time;
    }
    hitArea->TriggerOnClicked();
    // The second click comes after the mouse was found and must not count.
    hitArea->TriggerOnClicked();
    // Past 75 s the third appearance would have begun, had the mouse not been found.
    RunToLevelTime(76000);
    EXPECT_EQ(found, 1);
    EXPECT_FALSE(FindObject("Pim"));
}

}  // namespace
