/*
 * Runs the hint manager in a small scene with a bell button, an arrow sprite and an objective, and
 * checks when the arrow is shown and where. A shift has to start first, with a level whose number
 * decides whether there are hints; tutorial and mission events then ask for them. The helpers run
 * frames after their events to give the manager time to react.
 */
#include "game/guidance/hints/hint_manager.h"
#include "engine/render/sprite_renderer.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/saves/player_data.h"
#include "game/floor/buttons/game_button.h"
#include "game/flow/levels/customer_level.h"
#include "game/flow/objectives/base_objective.h"
#include "game/guidance/hints/hint_kinds.h"
#include "support/engine_test.h"

namespace {

class Hints : public EngineTest {
protected:
    Hints() {
        LoadObjects(R"([
            {"name": "Eye", "tag": "MainCamera", "position": [0, 0, -14], "components": {"Camera": {"orthographicSize": 6}}},
            {"name": "Input", "components": {"VRAXPointerManager": {"myCamera": "Eye"}}},
            {"name": "Scheduler", "components": {"LevelScheduler": {}}},
            {"name": "Hints", "components": {"HintManager": {"spriteRenderers": ["Hints/Arrow"]}}, "children": [
              {"name": "Arrow", "components": {"SpriteRenderer": {"sprite": "art/tips/hint_arrow.svg", "enabled": false}}}]},
            {"name": "Bell", "position": [3, -2, 0], "components": {
              "Pointable": {"hitboxes": [[-1, 0, 2, 1]]}, "GameButton": {"pointable": "."}}},
            {"name": "Goal", "components": {"DataObjective": {"tracker": {"$class": "PrepareAProductTracker", "maxCount": 4}}}}])");
        RunFrames();
        WriteContent("hint_levels.asset.json",
                     R"({"$assets": {"Third": {"$class": "CustomerLevel", "levelNumber": 3},
                                     "Second": {"$class": "CustomerLevel", "levelNumber": 2}}})");
    }

    static Ref<HintManager> Manager() { return HintManager::Instance(); }
    // Tells of the component alone: an arrow hidden by deactivating its object can still count as
    // shown here.
    static bool ArrowIsShown() { return Named<SpriteRenderer>("Hints/Arrow")->IsEnabled(); }
    void StartShift(const std::string& level) {
        events.startOfShift.Invoke(Assets::Load<Level>("hint_levels:" + level));
        RunFrames();
    }
    void AskForTheBell() {
        events.tutorialStarted.Invoke();
        events.tutorialHintRequested.Invoke(Named<GameButton>("Bell"));
        RunFrames(2);
    }

    EventHolder& events = GameEventSystem::Events();
};

TEST_F(Hints, TheTutorialsButtonGetsTheArrowOnTheTopOfItsHitArea) {
    StartShift("Third");
    AskForTheBell();
    ASSERT_TRUE(ArrowIsShown());
    // The hitbox reads x, y, width, height: from the bell at (3, -2) it spans x 2 to 4 and y -2 to
    // -1, so the middle of its top is (3, -1).
    const Vector3 arrow = FindObject("Hints")->GetTransform()->Position();
    EXPECT_NEAR(arrow.x, 3, 1e-4);
    EXPECT_NEAR(arrow.y, -1, 1e-4);
    events.tutorialHintCloseRequest.Invoke();
    RunFrames();
    EXPECT_FALSE(ArrowIsShown());
}

TEST_F(Hints, TheOptionIsTheProfilesAndHidesTheArrow) {
    StartShift("Third");
    AskForTheBell();
    HintManager::SetGlobalShowHintsOption(false);
    // The option deactivates the arrow's object at once, hence the search that includes inactive
    // ones.
    EXPECT_FALSE(FindObject("Hints/Arrow", Search::All)->IsActiveSelf());
    PlayerData::SetCurrentProfileIndex(1);
    // Profile 1 was not changed and still has its hints on; going back finds profile 0 as it was
    // left.
    EXPECT_TRUE(HintManager::GlobalShowHintsOption());
    PlayerData::SetCurrentProfileIndex(0);
    EXPECT_FALSE(HintManager::GlobalShowHintsOption());
}

TEST_F(Hints, TheFirstTwoDaysHaveNone) {
    StartShift("Second");
    EXPECT_FALSE(FindObject("Hints", Search::All)->IsActiveSelf());
    EXPECT_TRUE(Logged("Playing level 2, disabling HintManager..."));
}

TEST_F(Hints, AMissionThatEndsUntappedGivesTheArrowBack) {
    StartShift("Third");
    events.missionStarted.Invoke(Named<BaseObjective>("Goal"));
    RunSeconds(10.2f);
    ASSERT_TRUE(Manager()->CurrentHint());
    EXPECT_EQ(Manager()->CurrentHint()->Priority(), 110);
    // The bell's request comes while the mission's hint is current and gets no arrow, but it is
    // kept: when the mission ends, the arrow appears without a new request.
    AskForTheBell();
    EXPECT_FALSE(ArrowIsShown());
    events.missionFinished.Invoke(Named<BaseObjective>("Goal"));
    RunFrames(2);
    EXPECT_TRUE(ArrowIsShown());
}

}  // namespace
