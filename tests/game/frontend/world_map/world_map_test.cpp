/*
 * Loads the world map scene over saved level results and checks which days open, what their cards
 * show and what is paid for a win. The saved result steers the map: a win not yet shown is played
 * out over the first seconds of a visit, while one marked as shown leaves the map settled at once.
 * A test therefore saves its results first, then visits, and chooses how long to stay.
 */
#include "engine/data/content_files.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/windows/popup_list.h"
#include "framework/services/windows/popup_manager.h"
#include "game/flow/boot/config.h"
#include "game/flow/levels/customer_level.h"
#include "game/frontend/world_map/world_map_day_button_ui.h"
#include "game/frontend/world_map/world_map_level_popup.h"
#include "platform/sdk/quorvane_sdk.h"
#include "sdk_library/script.h"
#include "support/engine_test.h"

namespace {

class WorldMap : public EngineTest {
protected:
    // Each call loads the scene anew, so a second visit stands for a player who left the map and
    // came back. Whatever the first one had not saved by then is lost.
    static void Visit(float seconds) {
        Scenes::LoadNow("scenes/WorldMap");
        RunSeconds(seconds);
    }

    // Both signs have to agree: a button that takes clicks, and an Unlocked object that shows it.
    static bool CanPlay(const std::string& day) {
        return Named<Button>(day)->IsEnabled() && FindObject(day + "/Unlocked");
    }

    // The fields for what the map has already shown keep their defaults, so the next visit still
    // has this win to present.
    void WinFirstDay() const {
        ScoreSystem::SaveLevelResult(
            first, {.bestScore = 1234, .starsReached = 2, .mouseFound = true, .finished = true});
    }

    Ref<Level> first = Assets::Load<CustomerLevel>("lobby/levels:Lobby1");
};

// The parameter is how many seconds the first visit lasts before the scene is loaded again.
class InterruptedWin : public WorldMap, public testing::WithParamInterface<float> {};

TEST_P(InterruptedWin, LosesNoStarPaysNoneTwiceAndLocksNothing) {
    int paid = 0;
    // Adds up the payments of both visits. The day has two stars, so the sum must be 2 wherever
    // the first visit broke off: less means a lost star, more a star paid twice.
    GameEventSystem::Events().totalArtefactUnlocked.DirectAddListener([&](int count) { paid += count; });
    WinFirstDay();
    Visit(GetParam());
    Visit(6);
    EXPECT_EQ(paid, 2);
    EXPECT_TRUE(FindObject("Day1/Star2") && FindObject("Day1/Mouse"));
    EXPECT_TRUE(CanPlay("Day2"));
    EXPECT_FALSE(CanPlay("Day3"));
}

INSTANTIATE_TEST_SUITE_P(LeavingAfterSeconds, InterruptedWin, testing::Values(0.1f, 0.5f, 1.5f, 2.2f, 5.f));

// A day whose unlock clip leaves its padlock up still opens to a tap once the clip has ended.
TEST_F(WorldMap, ADayOpensAfterItsUnlockEvenWhereTheClipKeepsThePadlock) {
    std::string map = ContentFiles::Read("map/map.asset.json").value_or("");
    const std::string hides = R"("Locked:active": [[0, true], [0.5, false]], )";
    // Stops the test if the clip no longer holds this exact text, also when the file could not be
    // read. Without the check, erase would be given npos and throw.
    ASSERT_NE(map.find(hides), std::string::npos);
    map.erase(map.find(hides), hides.size());
    // The changed map is written before the visit, so that the scene is built from it.
    WriteContent("map/map.asset.json", map);
    WinFirstDay();
    Visit(8);
    EXPECT_TRUE(FindObject("Day2/Locked"));
    EXPECT_TRUE(Named<Button>("Day2")->IsEnabled());
}

TEST_F(WorldMap, ThePopUpShowsTheRecordAndYieldsToABlocker) {
    WinFirstDay();
    Visit(0.1f);
    Named<WorldMapDayButton_UI>("Day1")->OnButtonClicked();
    // The second click comes before a frame has run, and it must not put a second card over the
    // first.
    Named<WorldMapDayButton_UI>("Day1")->OnButtonClicked();
    RunSeconds(0.5f);
    EXPECT_EQ(FindAllOfType<WorldMapLevelPopup>().size(), 1u);
    EXPECT_EQ(Named<Label>("BestScore")->Text(), "1,234");
    EXPECT_TRUE(FindObject("ScoreBar/Star2/Lit") && FindObject("MouseBadge"));
    EXPECT_FALSE(FindObject("ScoreBar/Star3/Lit") || FindObject("ObjectiveBadge"));

    const Ref<SceneObject> book = SceneObject::Create("Book");
    // While the book exists no card may stay or open. Once it is destroyed, the card of the next
    // day comes up without a click.
    WorldMapDayButton_UI::preventPopups = book;
    RunSeconds(8);
    EXPECT_FALSE(FindOfType<WorldMapLevelPopup>());
    Destroy(book);
    RunSeconds(1);
    EXPECT_TRUE(FindObject("Level Lobby2 popup"));
}

TEST_F(WorldMap, TeosNightStandsOpenOnceTheSecondDayIsShownWonAndItsCardHasNoBadges) {
    // The stars already shown equal the stars reached, and the other marks are set too, so the map
    // has nothing left to play out.
    const LevelResult shownWon{.starsReached = 1,
                               .starsPreviouslyReached = 1,
                               .finished = true,
                               .reallyFinished = true,
                               .unlockDisplay = true};
    ScoreSystem::SaveLevelResult(first, shownWon);
    Visit(0.5f);
    EXPECT_FALSE(CanPlay("TeosNight"));
    ScoreSystem::SaveLevelResult(Assets::Load<CustomerLevel>("lobby/levels:Lobby2"), shownWon);
    // The scene is loaded again because the second result was saved after the first visit. The
    // first day alone did not open this one.
    Visit(0.5f);
    ASSERT_TRUE(CanPlay("TeosNight"));
    EXPECT_FALSE(FindObject("TeosNight/Glow") || FindObject("TeosNight/Mouse"));
    Named<WorldMapDayButton_UI>("TeosNight")->OnButtonClicked();
    RunSeconds(0.5f);
    ASSERT_TRUE(FindObject("Level TeosNight popup"));
    EXPECT_TRUE(FindObject("ScoreBar/Diamond1") && !FindObject("ScoreBar/Star1"));
    EXPECT_FALSE(FindObject("Badges"));
}

TEST_F(WorldMap, ThePlayButtonTellsThePublisherOnlyWithSdks) {
    QuorvaneSDK::initialize({});
    Visit(0.1f);
    Named<WorldMapDayButton_UI>("Day1")->OnButtonClicked();
    RunSeconds(0.5f);
    // No frame runs between the two presses, so the same card takes both. The first, with SDKs
    // off, must leave no call.
    for (const bool disableSDKs : {true, false}) {
        VRAX::Config::Instance()->disableSDKs = disableSDKs;
        FindOfType<WorldMapLevelPopup>()->OnPlayButtonPressed();
    }
    // ElementsAre wants these calls, in this order and no others, so a call from the first press
    // would fail here as well.
    EXPECT_THAT(SdkScript::Get().TakeCalls(),
                testing::ElementsAre("initialize", "run 13 level_name 1_regular"));
}

TEST_F(WorldMap, TheSurveyLetsTimeRunHoweverItCloses) {
    Visit(0.1f);
    for (const bool byButton : {true, false}) {
        const auto survey = PopupManager::PopWindow(PopupManager::popupList()->surveyPopup);
        // The half second has to pass even though the survey holds the time scale at 0, and both
        // ways of closing must set it back to 1.
        RunSeconds(0.5f);
        EXPECT_EQ(Time::Scale(), 0);
        byButton ? Named<Button>("Survey/Panel/Close")->onClick.Invoke() : survey->Close();
        RunSeconds(0.5f);
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(WorldMap, ATrueFourByThreeScreenGetsTheWiderView) {
    // The size is set before the scene loads, so the camera finds it on its first frame. 1024 by
    // 768 is exactly four to three.
    Screen::SetWindowSize({1024, 768});
    Visit(0.1f);
    EXPECT_FLOAT_EQ(Named<Camera>("Sea Camera")->fieldOfView, 24.1f);
}

}  // namespace
