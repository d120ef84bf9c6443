/*
 * Builds the content that the level tests share and gives them short ways to look at it. The
 * constructor writes the parameters, the levels, the locations, the manifest and one file for each
 * scene, all before a test can load anything. It also answers each request for the loading screen
 * within the same call, so a load goes on without any real screen.
 */
#pragma once

#include "framework/core/events/game_event_system.h"
#include "game/flow/levels/customer_level.h"
#include "game/flow/levels/levels_manifest.h"
#include "support/engine_test.h"

/// An inn with two days, a port with one, and a map; the loading screen answers at once.
class SmallWorldTest : public EngineTest {
protected:
    SmallWorldTest() {
        WriteContent("Parameters/GameParameters.asset.json", R"({"$class": "GameParameters"})");
        // A leading colon refers to an asset in this same file, and "world:" to one of its assets
        // from outside. Day2 is based on Day1 and names only what differs.
        WriteContent("world.asset.json", R"({"$assets": {
            "Idle": {"$class": "LevelStepsContainer", "levelsSteps": ["WaitForTimeLevelStep"]},
            "Day1": {"$class": "CustomerLevel", "levelNumber": 1, "levelSteps": ":Idle", "timeChunkForBonus": 4000},
            "Day2": {"$base": ":Day1", "levelNumber": 2, "extraScenes": ["Yard", "Cellar"], "removeScenes": ["Cellar"]},
            "Day3": {"$class": "CustomerLevel", "levelNumber": 3, "levelSteps": ":Idle", "isChallenge": true},
            "Inn": {"$class": "Location", "commonScenes": ["Hall", "Cellar"], "levelsInLocation": [":Day1", ":Day2"]},
            "Port": {"$class": "Location", "commonScenes": ["Hall"], "levelsInLocation": [":Day3"]},
            "Map": {"$class": "Location", "commonScenes": ["Yard"], "isGameplayLocation": false}}})");
        WriteContent("LevelsManifest.asset.json",
                     R"({"$class": "LevelsManifest", "worldMapLocation": "world:Map",
            "firstGameplayLevel": "world:Day1", "locations": ["world:Inn", "world:Port", "world:Map"]})");
        for (const char* name : {"Hall", "Yard", "Cellar"}) {
            // The doubled braces are for Format, which turns each pair into one. Every scene holds
            // one object with the scene's own name, so a test can find it and see whether it was
            // moved.
            WriteContent(Format("{}.scene.json", name),
                         Format(R"({{"objects": [{{"name": "{}", "position": [3, 0]}}]}})", name));
        }
        EventHolder& events = GameEventSystem::Events();
        events.requestOpenLoadingScreen.Observe([this, &events] {
            // Counted before the answer, since the answer carries the load further inside this
            // call.
            ++loadingRequests;
            events.loadingScreenOpened.Invoke();
        });
    }

    // Only the days 1 to 3 exist in the content.
    static Ref<CustomerLevel> Day(int number) {
        return Assets::Load<CustomerLevel>(Format("world:Day{}", number));
    }

    static std::vector<std::string> LoadedScenes() {
        std::vector<std::string> names;
        // Scenes that are still loading are included, in the order in which they were requested.
        for (const Ref<Scene>& scene : Scenes::All()) {
            names.push_back(scene->Name());
        }
        return names;
    }

    int loadingRequests = 0;
};
