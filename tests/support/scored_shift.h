/*
 * Sets up scoring with little around it: a scheduler, a canvas and one level in one location. The
 * constructor writes the content, loads the objects, gets the score system and runs a frame before
 * it raises the level's loading, which a test can raise again through LoadLevel. Counters follow
 * events from the moment they are asked for.
 */
#pragma once

#include "framework/core/events/game_event_system.h"
#include "game/floor/score/score_system.h"
#include "game/flow/levels/customer_level.h"
#include "game/flow/levels/levels_manifest.h"
#include "game/flow/scheduling/level_scheduler.h"
#include "support/engine_test.h"

/// A loaded level with stars at 100, 200 and 300 and a canvas for windows, but no floor and no steps.
class ScoredShift : public EngineTest {
protected:
    ScoredShift() {
        WriteContent("Day.asset.json",
                     R"({"$class": "CustomerLevel", "levelNumber": 2, "serviceDuration": 100000})");
        WriteContent("Inn.asset.json", R"({"$class": "Location", "levelsInLocation": ["Day"]})");
        WriteContent(LevelsManifest::PathName() + ".asset.json",
                     R"({"$class": "LevelsManifest", "locations": ["Inn"]})");
        LoadObjects(R"([
            {"name": "Scheduler", "components": {"LevelScheduler": {}}},
            {"name": "MainCanvas", "tag": "MainCanvas", "rect": "fill", "components": {"Canvas": {}}}])");
        level = Assets::Load<CustomerLevel>("Day");
        score = ScoreSystem::Instance();
        // The objects and the score system get a frame before the level is announced to them.
        RunFrames();
        LoadLevel();
    }

    void LoadLevel() { events.levelLoaded.Invoke(level); }

    /// How often the event is raised from now on.
    const int& Count(CoreEventBase& event) {
        // Starts at zero. A deque keeps its elements in place as it grows, so this reference and
        // the observer's stay valid through later calls; keep the result as a reference, since a
        // copy would stop counting.
        int& count = counts.emplace_back();
        event.Observe([&count] { ++count; });
        return count;
    }

    EventHolder& events = GameEventSystem::Events();
    Ref<CustomerLevel> level;
    Ref<ScoreSystem> score;

private:
    std::deque<int> counts;
};
