/*
 * Exercises the skip panel, the saved record of watched levels, the black bars and the order of
 * cinematic comments. The skip tests raise cinematic events on the shared `events` object and then
 * look at which objects of a small loaded hierarchy are active. Marks made through SeenCineLevels
 * go to the selected profile and last from one table case to the next, so cases must not share a
 * level number. The bar test resizes the window and compares bar sizes with the canvas height.
 */
#include "game/cinematics/skip/skip.h"
#include "cinematic_test.h"
#include "engine/render/screen.h"
#include "engine/ui/selectable.h"
#include "framework/core/saves/player_data.h"
#include "game/cinematics/effects/cine_black_bar_manager.h"
#include "game/cinematics/review/cinematic_comments_manager.h"
#include "game/cinematics/skip/seen_cine_levels.h"

namespace {

// Parse drops what is not a whole int and keeps first appearances in order. In " 3 ;+7;-2;7" the
// blanks and the plus sign are accepted and the second 7 is a duplicate, which gives 3, 7, -2.
// 99999999999 does not fit an int and "+-2" has two signs, so both are dropped while their
// neighbours stay.
TEST(SeenCineLevels, ReadsAndWritesItsListAsTheSavedTextHasIt) {
    const struct {
        const char* saved;
        std::vector<int> levels;
    } cases[] = {{"", {}},
                 {"4;;x;6", {4, 6}},
                 {" 3 ;+7;-2;7", {3, 7, -2}},
                 {"99999999999;1", {1}},
                 {"+-2;\r\n8\n", {8}}};
    for (const auto& test : cases) {
        EXPECT_EQ(SeenCineLevels::Parse(test.saved), test.levels) << test.saved;
    }
    EXPECT_EQ(SeenCineLevels::Join({0, 2}), "0;2");
}

// Panel starts inactive while its two buttons are active in themselves, so what a test sees of
// them depends on what Skip does with the panel and the buttons.
class SkipTest : public CinematicTest {
protected:
    SkipTest() {
        LoadObjects(R"([{"name": "SkipLayer", "rect": "fill", "components": {"Canvas": {}, "Skip": {
              "SkipDialogPanel": "SkipLayer/Panel", "SkipCutSceneButton": "SkipLayer/Panel/SkipScene",
              "SkipDialogButton": "SkipLayer/Panel/NextLine"}},
            "children": [{"name": "Panel", "active": false, "rect": "fill",
              "components": {"NonDrawingGraphic": {}},
              "children": [{"name": "NextLine", "rect": "fill", "components": {"Image": {}, "Button": {}}},
                           {"name": "SkipScene", "components": {"Image": {}, "Button": {}}}]}]}])");
        skip = Named<Skip>("SkipLayer");
    }

    bool Shown(const char* name) const { return FindObject(name, Search::ActiveOnly).operator bool(); }

    Ref<Skip> skip;
};

TEST_F(SkipTest, TheSkipButtonComesAfterItsDelayWhereTheLevelAllowsIt) {
    enum class Seen { Nothing, Intro, Outro };
    const struct {
        Level::AllowSkip rule;
        Seen seen;
        bool introOffered;
        bool outroOffered;
    } cases[] = {{Level::AllowSkip::Always, Seen::Nothing, true, true},
                 {Level::AllowSkip::AfterFirstTime, Seen::Nothing, false, false},
                 // A lost day tried again: the intro was seen, its outro never was.
                 {Level::AllowSkip::AfterFirstTime, Seen::Intro, true, false},
                 {Level::AllowSkip::AfterFirstTime, Seen::Outro, true, true},
                 {Level::AllowSkip::Never, Seen::Outro, false, false}};
    // A fresh level number per case keeps the marks of one case out of the next: the intro marked
    // for level 3 says nothing about level 4.
    int number = 0;
    for (const auto& test : cases) {
        level->allowCineSkip = test.rule;
        level->levelNumber = ++number;
        if (test.seen == Seen::Intro) {
            SeenCineLevels::AddToSeenIntros(level->levelNumber);
        } else if (test.seen == Seen::Outro) {
            // The seen list counts for both halves: with this mark alone the intro is offered as
            // well as the outro, whereas AddToSeenIntros opens the intro only.
            SeenCineLevels::AddToSeenList(level->levelNumber);
        }
        for (const bool intro : {true, false}) {
            (intro ? events.introStarted : events.outroStarted).Invoke();
            // The delay ends between 2.4 and 2.6 seconds. The panel is up from the start, and the
            // outro has to wait the whole delay again.
            RunSeconds(2.4f);
            EXPECT_TRUE(Shown("Panel"));
            EXPECT_FALSE(Shown("SkipScene"));
            RunSeconds(0.2f);
            EXPECT_EQ(Shown("SkipScene"), intro ? test.introOffered : test.outroOffered)
                << static_cast<int>(test.rule) << static_cast<int>(test.seen) << intro;
            (intro ? events.introFinished : events.outroFinished).Invoke();
            EXPECT_FALSE(Shown("Panel"));
        }
    }
}

TEST_F(SkipTest, EachPressRaisesOneEventWhateverTheEnablesAndAPopupSparesAWaitingLine) {
    // Were the listeners added again on every enable, the single press below would count more than
    // one skipped line.
    for (int i = 0; i < 3; ++i) {
        skip->SetEnabled(false);
        skip->SetEnabled(true);
    }
    int skippedLines = 0;
    events.dialogSkipped.AddListener({&ear, [&] { ++skippedLines; }}, &ear);
    events.introStarted.Invoke();
    events.dialogShown.Invoke();
    events.cinematicPopupOpened.Invoke();
    EXPECT_TRUE(Shown("NextLine")) << "the line opened in the same frame still waits for its tap";
    Named<Button>("NextLine")->onClick.Invoke();
    EXPECT_EQ(skippedLines, 1);
    EXPECT_FALSE(Shown("NextLine"));
    // The press has ended the line's wait, so this second popup finds nothing to spare and the
    // button stays hidden.
    events.cinematicPopupOpened.Invoke();
    EXPECT_FALSE(Shown("NextLine"));
}

TEST_F(SkipTest, TheSeenListFollowsTheSelectedProfile) {
    SeenCineLevels::AddToSeenList(4);
    // Adding a level twice still reports success and leaves a single entry, as the list read below
    // shows.
    EXPECT_TRUE(SeenCineLevels::AddToSeenList(4));
    PlayerData::SetProfilesCount(2);
    PlayerData::SetCurrentProfileIndex(1);
    EXPECT_FALSE(SeenCineLevels::WasCineSeen(4));
    SeenCineLevels::AddToSeenList(9);
    // Level 9 was added under profile 1, so finding just 4 here shows that the list is read anew
    // for the profile.
    PlayerData::SetCurrentProfileIndex(0);
    EXPECT_EQ(SeenCineLevels::SeenList(), std::vector{4});
    EXPECT_EQ(PlayerData::LoadString("seenLevelsSaved"), "4");
}

TEST_F(CinematicTest, BlackBarsFrameTheCinematicOnNarrowScreensOnly) {
    LoadObjects(R"([{"name": "Bars", "rect": "fill", "components": {"Canvas": {}, "CanvasScaler": {},
          "CineBlackBarManager": {"selfRectTransform": "Bars", "barRectTransforms": ["Bars/Top", "Bars/Bottom"],
                                  "rectToModify": ["Bars/Panel"]}},
        "children": [{"name": "Top", "rect": "fill"}, {"name": "Bottom", "rect": "fill"}, {"name": "Panel", "rect": {"margins": [20, 0, 20, 0]}}]}])");
    const Ref<CineBlackBarManager> bars = Named<CineBlackBarManager>("Bars");
    const struct {
        Vector2Int screen;
        bool shown;
    } cases[] = {{{1440, 1080}, true}, {{1920, 1080}, false}, {{2520, 1080}, false}};
    for (const auto& test : cases) {
        Screen::SetWindowSize(test.screen);
        RunFrames();
        bars->ApplyBarsIfNecessary();
        const float height = Named<RectTransform>("Bars")->Size().y;
        // At 1440x1080 a 16:9 picture is 1440 * 9 / 16 = 810 high. The remaining 270 split into
        // two bars of 135, which is 1080 / 8.
        EXPECT_NEAR(bars->BarSize(), test.shown ? height / 8 : 0, 1e-3f) << test.screen.x;
        EXPECT_EQ(FindObject("Bars/Top").operator bool(), test.shown);
        // The panel fits between the bars, across the whole width.
        const Ref<RectTransform> panel = Named<RectTransform>("Bars/Panel");
        EXPECT_THAT(panel->OffsetMin(), IsAt(Vector2(0, bars->BarSize())));
        EXPECT_THAT(panel->OffsetMax(), IsAt(Vector2(0, -bars->BarSize())));
        events.introFinished.Invoke();
        EXPECT_EQ(bars->BarSize(), 0);
    }
    // A size this close to zero counts as no bar, so the bar objects stay inactive.
    bars->SetBarSize(0.000001f);
    EXPECT_FALSE(FindObject("Bars/Top"));
}

TEST(CinematicComments, NotesWithinAHundredthAreOrderedByText) {
    const CinematicComment early{"b", 1.004};
    const CinematicComment late{"a", 1.009};
    EXPECT_GT(early.CompareTo(late), 0);
    // By text "x" would come before "y" and give a negative result, so the positive sign comes
    // from the times.
    EXPECT_GT(CinematicComment({"x", 1}).CompareTo({"y", 3}), 0) << "later notes sort first";
    EXPECT_LT(CinematicComment({"x", 3}).CompareTo({"y", 1}), 0);
}

}  // namespace
