/*
 * Checks the start of the game in two stages. The GameStart tests launch over saved profiles and
 * look at which scene is loaded and what happens to old results. The config tests load the splash
 * scene with a written or absent config file and check which settings get through and that a bad
 * file stops the start.
 */
#include "engine/ui/selectable.h"
#include "framework/core/saves/player_data.h"
#include "framework/services/localization/localization.h"
#include "framework/services/splash/splash_screen_parameters.h"
#include "game/floor/score/score_system.h"
#include "game/flow/boot/config.h"
#include "game/flow/boot/game_start.h"
#include "game/flow/levels/small_world.h"

namespace {

using enum SystemLanguage;
using testing::Contains;
using testing::ElementsAre;

class GameStartTest : public SmallWorldTest {
protected:
    static void Launch() {
        // GameStart is a singleton that launches when it is created. An earlier one has to be
        // destroyed first, or Instance would just return it and nothing would be launched.
        if (GameStart::Exists()) {
            DestroyNow(GameStart::Instance()->Owner());
        }
        GameStart::Instance();
        RunSeconds(0.5f);
    }
};

TEST_F(GameStartTest, OnlyTheVeryFirstLaunchClearsResultsAndStartsTheFirstDay) {
    // With a profile already there the launch goes to the first day; without one it plays the
    // intro, as the next test shows.
    PlayerData::CreateProfile(0, "Restored");
    ScoreSystem::SaveLevelResult(Day(2), {.starsReached = 3});
    Launch();
    EXPECT_FALSE(ScoreSystem::HasLevelResult(Day(2)));
    EXPECT_EQ(ScoreSystem::TotalStars(), 0);
    EXPECT_THAT(LoadedScenes(), Contains("Day1 1"));
    Launch();
    EXPECT_THAT(LoadedScenes(), Contains("Map 2"));

    // The first launch is remembered for the whole game and not for each profile, so a launch in a
    // second profile must keep its results.
    PlayerData::CreateProfile(1, "Second");
    PlayerData::SetCurrentProfileIndex(1);
    ScoreSystem::SaveLevelResult(Day(1), {.starsReached = 2});
    Launch();
    EXPECT_EQ(ScoreSystem::GetLevelResult(Day(1)).value().starsReached, 2);
}

TEST_F(GameStartTest, AFirstRunPlaysTheIntroInANewProfile) {
    LevelsManifest::Instance()->introLevel = Day(3);
    std::string from;
    GameEventSystem::Events().gameIntroStarted.DirectAddListener(
        [&](const std::string& caller) { from = caller; });
    Launch();
    EXPECT_EQ(PlayerData::CurrentProfileName(), "Kessa");
    EXPECT_EQ(from, "launch");
    EXPECT_EQ(loadingRequests, 2);
    EXPECT_THAT(LoadedScenes(), Contains("Day3 1"));
    EXPECT_TRUE(PlayerData::HasKey("startedIntro"));
    // The intro has only been started here, and the two keys are kept apart so that one broken off
    // does not count as played.
    EXPECT_FALSE(PlayerData::HasKey("playedIntro"));
}

using ConfigTest = EngineTest;

TEST_F(ConfigTest, NarrowsTheLanguagesAndSkipsWhatItCannotUse) {
    WriteContent("config.json", R"({"novelty": 1, "disableSteam": true, "gameTitle": "Title",
        "supportedLanguages": ["French", "Klingon", "Unknown", "Dutch", "French"], "splashContainer": [
            {"image": "art/none.png"}, {"image": "art/boot/logo.svg", "duration": 2, "imageMode": "Centered"}]})");
    Scenes::LoadNow("scenes/Splash");
    EXPECT_TRUE(TakeError("Can't load image data... : art/none.png"));
    // Klingon and Unknown are dropped, while the repeated French is kept. Localization then
    // narrows the list further and leaves out Dutch as well.
    EXPECT_EQ(VRAX::Config::Instance()->SupportedLanguagesStr(), "French : Dutch : French");
    EXPECT_TRUE(VRAX::Config::Instance()->disableSteam);
    EXPECT_THAT(Localization::Instance()->supportedLanguages, ElementsAre(French, French));
    EXPECT_EQ(Localization::Instance()->CurrentLanguage(), French);
    const auto& splashes = SplashScreenParameters::Instance()->splashs;
    // The splash whose image is missing is skipped with an error, and the next one is still shown.
    ASSERT_EQ(splashes.size(), 1u);
    EXPECT_EQ(splashes[0].imageMode, SplashScreenParameters::eSplashScreenImageMode::fullscreen);
}

TEST_F(ConfigTest, ASecondTapOnAcceptLaunchesNothing) {
    Scenes::LoadNow("scenes/Splash");
    int launches = 0;
    GameEventSystem::Events().requestOpenLoadingScreen.Observe([&] { ++launches; });
    Named<Button>("Accept")->onClick.Invoke();
    // The button can still be pressed after the first tap, so the second has to be ignored by what
    // it calls, or the loading screen would be requested twice.
    Named<Button>("Accept")->onClick.Invoke();
    EXPECT_EQ(launches, 1);
}

TEST_F(ConfigTest, ABrokenFileStopsTheStartAndTellsThePlayer) {
    WriteContent("config.json", R"({"tapToSkip": tru)");
    Scenes::LoadNow("scenes/Splash");
    // Long enough for a launch to show itself, if the broken file had not stopped it.
    RunSeconds(5);
    EXPECT_THAT(TakeErrors(), Contains(testing::StartsWith("json error")));
    EXPECT_TRUE(FindObject("Failure"));
    EXPECT_FALSE(GameStart::Exists());
}

TEST_F(ConfigTest, SoDoesAMissingOne) {
    // Notice starts inactive, and the failed read is what brings it up.
    LoadObjects(R"([{"name": "Notice", "active": false},
        {"components": {"LoadJsonConfigData": {"_configFile": "absent", "failureNotice": "Notice"}}}])");
    EXPECT_TRUE(TakeError("SplashScreen SKIPED"));
    EXPECT_TRUE(FindObject("Notice"));
}

}  // namespace
