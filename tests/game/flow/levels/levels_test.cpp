/*
 * Drives real level and location starts through LevelsManifest and reads the result from the list
 * of scenes and from the order of the game events. Most tests boot the game first, which starts
 * day 1 by itself, then start another day or place and let frames run until the load has ended.
 * Observers are added after the boot, so they hear only the second load. The content comes from
 * SmallWorldTest; a test that needs other content writes it before it boots.
 */
#include "engine/render/sprite_renderer.h"
#include "game/floor/score/score_system.h"
#include "game/flow/boot/game_start.h"
#include "game/flow/levels/level_visibility.h"
#include "small_world.h"

namespace {

using testing::ElementsAre;

/// Past the first start, which goes to the first day.
class LevelsTest : public SmallWorldTest {
protected:
    static void Boot() {
        GameStart::Instance();
        RunSeconds(0.5f);
    }

    static void Play(int day) {
        LevelsManifest::StartLevel(Day(day));
        RunSeconds(0.5f);
    }
};

TEST_F(LevelsTest, ALevelReplacesTheScenesAndIsAnnouncedInOrder) {
    Boot();
    EXPECT_THAT(LoadedScenes(), ElementsAre("Day1 1", "Hall", "Cellar"));
    std::string heard;
    EventHolder& events = GameEventSystem::Events();
    events.startingLevelLoad.Observe([&] { heard += "starting "; });
    events.levelLoaded.Observe([&] { heard += "loaded "; });
    events.locationLayoutModified.Observe([&] { heard += "layout "; });
    events.levelReady.Observe([&] { heard += "ready"; });
    Play(2);
    // The inn lists Cellar and day 2 adds it once more, yet it is gone: removeScenes is applied
    // after the common and the extra scenes are joined.
    EXPECT_THAT(LoadedScenes(), ElementsAre("Day2 2", "Hall", "Yard"));
    EXPECT_EQ(heard, "starting loaded layout ready");
    // Both scene files put their object at x = 3, so the 0 shows that the load moves Hall, while
    // Yard stays where its file puts it.
    EXPECT_EQ(FindObject("Hall")->GetTransform()->Position().x, 0);
    EXPECT_EQ(FindObject("Yard")->GetTransform()->Position().x, 3);
}

TEST_F(LevelsTest, AChangeOfScenesSpendsAFrameOnEachSceneThatWakesAndNoneOnThoseThatGo) {
    Boot();
    int frame = 0;
    std::vector<std::string> heard;
    // The listener holds `frame` by reference, so each entry carries the frame that the loop below
    // has reached when the scene wakes.
    Scenes::Loaded().AddListener(
        [&](const Ref<Scene>& scene) { heard.push_back(Format("{} {}", scene->Name(), frame)); });
    GameEventSystem::Events().levelReady.Observe([&] { heard.push_back(Format("ready {}", frame)); });
    LevelsManifest::StartLevel(Day(2));
    // The old scenes are gone, one by one, inside the call that began the load.
    EXPECT_THAT(LoadedScenes(), ElementsAre("Day2 2", "Hall", "Yard"));
    // A scene is listed as soon as its load is requested, so being in the list doesn't mean that
    // its objects exist yet.
    EXPECT_FALSE(Scenes::Find("Hall")->IsLoaded());
    // Six frames are more than the three needed, so that a late or repeated event would show up in
    // the list.
    for (frame = 1; frame <= 6; ++frame) {
        RunFrames();
    }
    // The first wait for a fixed step ends in the frame in which the last scene woke, and the second in the
    // next.
    EXPECT_THAT(heard, ElementsAre("Hall 1", "Yard 2", "ready 3"));
}

TEST_F(LevelsTest, ALocationIsFinishedOnceWhenTheLoadingScreenHasClosed) {
    Boot();
    int finished = 0;
    GameEventSystem::Events().finishedLocationLoad.Observe([&] { ++finished; });
    LevelsManifest::LoadWorldMap();
    RunSeconds(0.5f);
    // The load itself has had its time by now; what is still awaited is the closing of the loading
    // screen.
    EXPECT_EQ(finished, 0);
    GameEventSystem::Events().loadingScreenClosed.Invoke();
    // The second closing belongs to no load and must not finish the location again.
    GameEventSystem::Events().loadingScreenClosed.Invoke();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Location::GetCurrentLocation()->Name(), "Map");
}

TEST_F(LevelsTest, AStartWithoutATargetLeavesTheLevelRunning) {
    Boot();
    int cleared = 0;
    GameEventSystem::Events().onClearLevel.Observe([&] { ++cleared; });
    // This level is in no location, "Nowhere" names none, the manifest sets no main menu, and
    // index 3 is one past the last of its three locations.
    LevelsManifest::StartLevel(Assets::Create<CustomerLevel>());
    LevelsManifest::StartLocation("Nowhere");
    LevelsManifest::Instance()->LoadMainMenuLocation();
    LevelsManifest::Instance()->StartLocation(3);
    // Four refused starts leave three errors, so one of them is refused without a message.
    EXPECT_EQ(TakeErrors().size(), 3u);
    // The one request is that of the boot. A refused start must give up before it opens the
    // loading screen or clears the level.
    EXPECT_EQ(loadingRequests, 1);
    EXPECT_EQ(cleared, 0);
}

TEST_F(LevelsTest, ALevelInTwoLocationsIsReportedAndFoundFromBothEnds) {
    const Ref<LevelsManifest> manifest = LevelsManifest::Instance();
    EXPECT_EQ(LevelsManifest::SanityCheck(), kConsistent);
    // The null entry comes first so that day 1 has index 1 in Port, while it is still at index 0
    // in Inn.
    manifest->GetLocationByName("Port")->levelsInLocation = {nullptr, Day(1)};
    std::vector<std::string> lines;
    EXPECT_EQ(LevelsManifest::SanityCheck([&](const std::string& line) { lines.push_back(line); }),
              kInconsistent);
    EXPECT_THAT(lines, ElementsAre("Level 0 of location Port is null",
                                   "level Day1 is used in 2 locations:", " - Inn", " - Port"));
    // The two lookups settle a duplicate differently: location() gives the first location that
    // lists the level, GetLocationAndLevelIndex the last one.
    EXPECT_EQ(Day(1)->location()->Name(), "Inn");
    EXPECT_EQ(manifest->GetLocationAndLevelIndex(Day(1)).location->Name(), "Port");
    EXPECT_EQ(manifest->GetLocationAndLevelIndex(Day(1)).index, 1);
}

TEST_F(LevelsTest, ChallengesCountAsDiamondsAndUnsetValuesAreTheGames) {
    int stars = 0;
    int diamonds = 0;
    // Both calls add to the same two totals, which are passed by reference.
    Day(1)->ChangeResult({.starsReached = 3, .objectiveCompleted = true}, stars, diamonds);
    Day(3)->ChangeResult({.starsReached = 2, .objectiveCompleted = true}, stars, diamonds);
    // The three stars are those of day 1 alone. The two stars of the challenge count as diamonds,
    // and one more diamond comes from a completed objective.
    EXPECT_EQ(std::pair(stars, diamonds), std::pair(3, 3));
    // Day 1 sets its own chunk. Day 3 sets none and falls back on the 2500 of the game's
    // parameters.
    EXPECT_EQ(Day(1)->TimeChunkForBonus(), 4000);
    EXPECT_EQ(Day(3)->TimeChunkForBonus(), 2500);
    EXPECT_EQ(Day(3)->GetMaxBarScore(), 400);
}

TEST_F(LevelsTest, VisibilityFollowsTheLevelTheLocationAndTheCinematic) {
    // This replaces the plain Hall of the small world, so it has to be written before the boot
    // loads that scene.
    WriteContent("Hall.scene.json", R"({"objects": [
        {"name": "Scheduler", "components": {"LevelScheduler": {}}},
        {"name": "Vase", "active": false, "components": {"LevelVisibility": {"hiddenInThose": ["world:Day1"],
            "cineVisibilities": [{"levelNumber": 1, "when": "ShowOnlyInIntro"}]}}},
        {"name": "Sign", "components": {"SpriteRenderer": {"sprite": "art/ui/star.svg"},
            "SpritePerVisibility": {"hiddenInThose": ["world:Day1"], "spriteChanges":
                [{"originalSprite": "art/ui/star.svg", "newSprite": "art/ui/star_empty.svg"}]}}}]})");
    auto isSwapped = [] {
        return Named<SpriteRenderer>("Sign")->GetSprite() == Assets::Load<Sprite>("art/ui/star_empty.svg");
    };
    Boot();
    // An inactive object isn't found, so FindObject doubles as the test for being shown.
    EXPECT_FALSE(FindObject("Vase"));
    EXPECT_TRUE(isSwapped());
    // True stands for the intro and false for the outro: the rule for level 1 overrides the hiding
    // in day 1 during the intro only.
    GameEventSystem::Events().cinematicLoaded.Invoke(true);
    EXPECT_TRUE(FindObject("Vase"));
    GameEventSystem::Events().cinematicLoaded.Invoke(false);
    EXPECT_FALSE(FindObject("Vase"));
    Play(2);
    GameEventSystem::Events().cinematicLoaded.Invoke(false);
    // The cinematic rule names level 1, so the same event leaves the vase visible in day 2.
    EXPECT_TRUE(FindObject("Vase"));
    EXPECT_FALSE(isSwapped());
    Play(3);
    // Day 3 isn't on the vase's list either, but it belongs to Port, which shares the scene Hall
    // with the inn.
    EXPECT_FALSE(FindObject("Vase"));
}

}  // namespace
