/*
 * Plays lock-picking runs from opening to closing and checks their score, clock, events and end.
 * The fixture writes its own presets and templates, loads the frame and counts four events; tests
 * compare those counters exactly, so an event raised twice fails as surely as a missing one. Open
 * starts a run and hands back its window, WinWith sets the time left and declares victory, and the
 * score is then read from the minigame asset. Closing takes time, so tests that count closed
 * windows let a second pass first.
 */
#include "engine/data/content_check.h"
#include "engine/render/screen.h"
#include "engine/ui/selectable.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/pointer/pointer_manager.h"
#include "game/flow/parameters/game_difficulty.h"
#include "game/flow/parameters/game_parameters.h"
#include "game/investigation/minigames/hud/mini_game_top_bar_ui.h"
#include "game/investigation/minigames/lock_picking/lock_picking_minigame.h"
#include "support/engine_test.h"

namespace {

/// The drawer's lock over the shipped frame, with presets of the test's own.
class MinigameWindowTest : public EngineTest {
protected:
    MinigameWindowTest() {
        // Thirty has round thresholds for counting hearts, Bare has no heartsTimes at all, and
        // Short is brief enough to watch a victory drain to zero.
        WriteContent("investigation/test_presets.asset.json", R"({"$assets": {
            "Thirty": {"$class": "LockPickingMinigamePreset", "nbSlot": 3, "_gameDuration": 30000,
                       "heartsTimes": [0, 10000, 20000]},
            "Bare": {"$class": "LockPickingMinigamePreset", "nbSlot": 3, "_gameDuration": 2000},
            "Short": {"$class": "LockPickingMinigamePreset", "nbSlot": 3, "_gameDuration": 400,
                      "heartsTimes": [0, 100]}}})");
        // Overrides one field of the shipped template, so that nothing but the manual quit sets
        // this window apart.
        WriteContent("templates/investigation/lock_closing_by_hand.template.json",
                     R"({"template": "templates/investigation/lock_picking",
                         "components": {"LockPickingMinigameWindow": {"manualQuit": true}}})");
        WriteContent("investigation/test_games.asset.json", R"({"$assets": {
            "ClosingByHand": {"$class": "MiniGame", "window": "@templates/investigation/lock_closing_by_hand"}}})");
        Screen::SetWindowSize({1920, 1080});
        Scenes::LoadNow("MainFrame", LoadMode::Additive);
        RunFrames();
        PointerManager::Instance()->UnBlockAll();
        auto& events = GameEventSystem::Events();
        events.miniGameFinished.DirectAddListener([this](const Ref<MiniGame>&) { ++finished; });
        events.miniGameClosed.DirectAddListener([this](const Ref<MiniGame>&) { ++closed; });
        events.aboutToOpenMinigame.DirectAddListener([this](const Ref<MiniGame>&) { ++opened; });
        // Completed stands for victory and finished for the end of the run: a time-out raises the
        // second without the first.
        events.miniGameCompleted.DirectAddListener([this](const Ref<MiniGame>&) { ++completed; });
    }

    /// Opens a run and lets the window open; the tutorial is taken as seen unless asked.
    Ref<LockPickingMinigameWindow> Open(std::string_view preset, bool challenge = false,
                                        bool tutorial = false,
                                        std::string_view game = "investigation/minigames:LockPicking") {
        // Kept in the fixture because tests read the score and the tutorial flag from it after the
        // window has closed.
        minigame = Assets::Load<MiniGame>(game);
        minigame->SetTutorial(tutorial);
        // An empty name becomes a null preset, which leaves the choice to the game: LockTutorial
        // for a tutorial, LockDrawer for a plain run outside a level.
        const Ref<MiniGamePreset> chosen =
            preset.empty()
                ? nullptr
                : Assets::Load<MiniGamePreset>("investigation/test_presets:" + std::string(preset));
        Ref<MiniGameWindow> window;
        // The callback writes to a local by reference, so it has to come before Open returns, at
        // the latest during the half second below.
        minigame->Run(nullptr, challenge, chosen, [&](const Ref<MiniGameWindow>& it) { window = it; });
        // The countdown may already be running after this, so tests read the time left instead of
        // assuming the full duration.
        RunSeconds(0.5f);
        return window.As<LockPickingMinigameWindow>();
    }

    /// Victory with that much time left.
    static void WinWith(const Ref<MiniGameWindow>& window, int timeLeft) {
        // UpdateTimeLeft takes the milliseconds to subtract, not the new value: with 29500 left
        // and 15000 wanted, it is given 14500.
        window->UpdateTimeLeft(window->GetTimeLeft() - timeLeft);
        window->OnGameCompleted();
        window->OnGameFinished(false);
    }

    Ref<MiniGame> minigame;
    int finished = 0;
    int closed = 0;
    int opened = 0;
    int completed = 0;
};

TEST_F(MinigameWindowTest, HeartsCountTheThresholdsStrictlyBelowTheTimeLeft) {
    // The thresholds are 0, 10000 and 20000. With 10000 left only 0 lies strictly below, which
    // makes one heart; 20001 passes all three; with 0 left not even the first counts.
    for (const auto& [timeLeft, hearts] : {std::pair{15000, 2}, {10000, 1}, {20001, 3}, {0, 0}}) {
        const Ref<MiniGameWindow> window = Open("Thirty");
        ASSERT_TRUE(window);
        WinWith(window, timeLeft);
        EXPECT_EQ(minigame->FinalScore(), hearts) << timeLeft;
        // Gives the window time to close before the next run opens, and lets the closed counter
        // reach four.
        RunSeconds(1);
    }
    EXPECT_EQ(finished, 4);
    EXPECT_EQ(closed, 4);
}

TEST_F(MinigameWindowTest, ATimeOutScoresNothingAndEndsTheRunOnce) {
    const Ref<MiniGameWindow> window = Open("Thirty");
    // One millisecond more than the whole duration, so the time runs out however much the opening
    // has already used.
    window->UpdateTimeLeft(30001);
    EXPECT_EQ(minigame->FinalScore(), 0);
    // Whatever else asks for the end afterwards changes nothing: a late move, the close button, the menu.
    // A find that lands after the time-out is no victory either.
    window->OnGameCompleted();
    EXPECT_FALSE(window->Completed());
    EXPECT_EQ(completed, 0);
    window->OnGameFinished(false);
    window->TopBar()->CloseMinigame();
    MiniGameWindow::FinishMiniGame();
    RunSeconds(1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(closed, 1);

    // The next run is a run of its own.
    WinWith(Open("Thirty"), 25000);
    // 25000 lies above all three thresholds, so the earlier time-out has left no mark on the new
    // score.
    EXPECT_EQ(minigame->FinalScore(), 3);
    EXPECT_EQ(finished, 2);
}

TEST_F(MinigameWindowTest, TheCountdownRunsOnceOpenAndPenaltiesCount) {
    const Ref<MiniGameWindow> window = Open("Thirty");
    const int before = window->GetTimeLeft();
    EXPECT_LT(before, 30000);
    // The argument is a share of the whole duration, not of the time left: 0.1 of 30000 is 3000.
    window->LooseTime(0.1f);
    EXPECT_EQ(window->GetTimeLeft(), before - 3000);
    EXPECT_EQ(window->GetTimeSpent(), 30000 - before + 3000);
    MiniGameWindow::MoreTimeForMinigame();
    EXPECT_EQ(MiniGameWindow::MoreTimeDisplay(), "Minigames time unlimited");
    RunSeconds(1);
    // A whole second has passed without moving the clock, because the time is now unlimited.
    EXPECT_EQ(window->GetTimeLeft(), before - 3000);
    MiniGameWindow::MoreTimeForMinigame();
}

TEST_F(MinigameWindowTest, APresetWithoutHeartsScoresNothingWithoutFailing) {
    const Ref<MiniGameWindow> window = Open("Bare");
    WinWith(window, 1000);
    // Time is left, but there is no threshold to count, so the score is zero rather than an error.
    EXPECT_EQ(minigame->FinalScore(), 0);
    EXPECT_EQ(finished, 1);
}

TEST_F(MinigameWindowTest, AListenerThatThrowsStillLetsTheRunEnd) {
    // Registered before the run opens, so that the exception strikes in the middle of the closing
    // sequence.
    GameEventSystem::Events().miniGameAboutToClose.DirectAddListener(
        [](const Ref<MiniGameWindow>&) { throw std::runtime_error("the analytics broke"); });
    const Ref<MiniGameWindow> window = Open("Thirty");
    WinWith(window, 15000);
    EXPECT_TRUE(TakeError("the analytics broke"));
    RunSeconds(1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(closed, 1);
}

TEST_F(MinigameWindowTest, ManualQuitShowsTheCloseButtonFirst) {
    const Ref<MiniGameWindow> window = Open("Thirty", false, false, "investigation/test_games:ClosingByHand");
    const Ref<Button> close = window->TopBar()->CloseButton();
    EXPECT_TRUE(close->Owner()->IsActive());
    // The button can be seen from the start but cannot be pressed until the victory.
    EXPECT_FALSE(close->Interactable());
    WinWith(window, 15000);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(close->Owner()->IsActive());
    EXPECT_TRUE(close->Interactable());
    RunSeconds(1);
    // Victory stops the clock, so the hearts do not depend on how long the player waits before
    // pressing the button.
    EXPECT_EQ(window->GetTimeLeft(), 15000);
    close->onClick.Invoke();
    EXPECT_EQ(minigame->FinalScore(), 2);
    EXPECT_EQ(finished, 1);

    // The menu's command does not wait for the button.
    const Ref<MiniGameWindow> again = Open("Thirty", false, false, "investigation/test_games:ClosingByHand");
    MiniGameWindow::FinishMiniGame();
    EXPECT_EQ(finished, 2);
}

TEST_F(MinigameWindowTest, AWonChallengeDrainsItsTimeEvenAtASlowSpeed) {
    GameParameters::Instance()->challengeScoreSpeed = 100;
    const Ref<MiniGameWindow> window = Open("Short", true);
    WinWith(window, 300);
    // Both thresholds of Short, 0 and 100, lie below 300. The score is there at once, while the
    // run stays open to drain the time.
    EXPECT_EQ(minigame->ChallengeScore(), 2);
    EXPECT_EQ(finished, 0);
    // A millisecond a frame at the least.
    RunSeconds(3);
    // At one millisecond a frame, the 300 left outlast these three seconds but must fall below 200
    // in them, and are used up within six.
    EXPECT_EQ(finished, 0);
    EXPECT_LT(window->GetTimeLeft(), 200);
    RunSeconds(3);
    EXPECT_EQ(finished, 1);
    // The score was settled at the victory; the drained clock does not lower it.
    EXPECT_EQ(minigame->ChallengeScore(), 2);
}

TEST_F(MinigameWindowTest, TheFirstRunIsAnUntimedTutorialThatIsSeenOnce) {
    const Ref<LockPickingMinigameWindow> window = Open("", false, true);
    EXPECT_TRUE(window->IsInTutorial());
    EXPECT_EQ(window->CurrentPreset()->Name(), "LockTutorial");
    EXPECT_TRUE(FindObject("Tutorial"));
    const int full = window->GetTimeLeft();
    RunSeconds(2);
    EXPECT_EQ(window->GetTimeLeft(), full);
    // Its close button is the way out of a tutorial that is not to be won, and it wins nothing.
    const Ref<Button> close = window->TopBar()->CloseButton();
    ASSERT_TRUE(close->Owner()->IsActive());
    close->onClick.Invoke();
    RunSeconds(1);
    EXPECT_EQ(minigame->FinalScore(), 0);
    // Has to be checked before the next Open, which sets the flag to false itself and would hide a
    // tutorial that was not marked as seen.
    EXPECT_FALSE(minigame->Tutorial());
    EXPECT_EQ(finished, 1);

    const Ref<LockPickingMinigameWindow> next = Open("");
    EXPECT_FALSE(next->IsInTutorial());
    const int start = next->GetTimeLeft();
    RunSeconds(1);
    // Leaves 100 milliseconds of slack on the second that has passed.
    EXPECT_LT(next->GetTimeLeft(), start - 900);
    MiniGame::ResetMinigameTutorial(minigame);
    EXPECT_TRUE(minigame->Tutorial());
}

TEST_F(MinigameWindowTest, OutsideALevelTheFirstPresetIsPlayedAtTheDifficultysLength) {
    auto harder = std::make_shared<GameDifficulty>();
    harder->minigamesDuration = 1.5f;
    GameDifficulty::SetCurrent(harder);
    const Ref<LockPickingMinigameWindow> window = Open("");
    EXPECT_EQ(window->CurrentPreset()->Name(), "LockDrawer");
    // The drawer's 24000 times 1.5 makes 36000. The preset's raw duration stays as written, since
    // the factor is applied for the run alone.
    EXPECT_EQ(window->GameDuration(), 36000);
    EXPECT_EQ(window->CurrentPreset()->RawGameDuration(), 24000);
    EXPECT_EQ(window->GetPresetDifficulty(), MiniGamePreset::eMiniGameDifficulty::easy);
}

TEST_F(MinigameWindowTest, ALaunchWhileOneRunsOnlyLogs) {
    const auto params = std::make_shared<MiniGameLaunchParams>();
    params->minigame = Assets::Load<MiniGame>("investigation/minigames:LockPicking");
    // This test launches without Open, so it has to put the tutorial aside itself.
    params->minigame->SetTutorial(false);
    MiniGame::CheatLaunchMiniGame(params);
    RunSeconds(0.5f);
    MiniGame::CheatLaunchMinigameWithParams(params);
    EXPECT_TRUE(TakeError("Can't start LockPicking, LockPicking is already running"));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(FindAllOfType<MiniGameWindow>().size(), 1u);

    // The luggage command has no window to give a luggage to, and opens nothing.
    MiniGameWindow::FinishMiniGame();
    RunSeconds(1);
    MiniGame::LuggageMinigame(params->minigame, nullptr);
    RunSeconds(0.5f);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
}

TEST_F(MinigameWindowTest, TheLockScattersItsTumblersAndPlaysOnlyThePresetsOnes) {
    // The angles are drawn at random, so one run could pass by luck.
    for (int run = 0; run < 10; ++run) {
        const Ref<LockPickingMinigameWindow> window = Open("Thirty");
        const auto manager = window->FindInChildren<LockPicking_SlotManager>(Search::All);
        const std::vector<float>& angles = manager->Angles();
        ASSERT_EQ(angles.size(), 5u);
        // The resting pick's band stays free. Five tumblers may not all find room: the last draw is taken
        // then, but the first two always keep apart.
        for (const float angle : angles) {
            EXPECT_GT(std::abs(angle + 90), LockPicking_SlotManager::kSpacing) << angle;
        }
        const float apart = std::abs(angles[1] - angles[0]);
        // Measures the shorter way round the circle: angles 350 degrees apart are really 10 apart.
        EXPECT_GE(std::min(apart, 360 - apart), LockPicking_SlotManager::kSpacing);
        const std::vector<Ref<LockPicking_Slot>>& slots = window->Slots();
        // All five tumblers get an angle, but nbSlot is 3, so those at index 3 and 4 stay switched
        // off.
        EXPECT_TRUE(slots[2]->Owner()->IsActive());
        EXPECT_FALSE(slots[3]->Owner()->IsActive());
        EXPECT_FALSE(slots[4]->Owner()->IsActive());
        MiniGameWindow::FinishMiniGame();
        RunSeconds(1);
    }
}

// A player rests the pick by eye: a tumbler drawn wider than the aim would look taken and never fill.
TEST_F(MinigameWindowTest, ATumblerLightsWhereverThePickIsSeenOnIt) {
    const Ref<LockPickingMinigameWindow> window = Open("Thirty");
    const Ref<LockPicking_Pick> pick = window->FindInChildren<LockPicking_Pick>();
    const float slotAngle = window->FindInChildren<LockPicking_SlotManager>(Search::All)->Angles()[0];
    const Ref<LockPicking_Slot>& slot = window->Slots()[0];
    const Ref<RectTransform> tumbler = slot->GetTransform()->Child(0).As<RectTransform>();
    ASSERT_TRUE(tumbler);
    // Half the tumbler's width against its distance from the centre gives the angle it covers to
    // each side: 10 across at a distance of 100 is about 5.7 degrees.
    const float seenHalfWidth = std::atan(tumbler->Size().x / 2 / tumbler->LocalPosition().y) * kRadToDeg;
    constexpr float kOutline = 1;  ///< Degrees of outline and shadow round the drawn tumbler.
    for (float off = -20; off <= 20; off += 0.25f) {
        // The mask's rotation runs 90 degrees ahead of the slot angles: a slot at -90, where the
        // pick rests, lies under a mask turned by 0. No frame runs in this loop, so nothing moves
        // the pick before the slot is asked.
        pick->Mask()->SetEuler({0, 0, slotAngle + 90 + off});
        pick->ShadowPick()->SetRotation(pick->Mask()->Rotation());
        const bool lit = slot->CheckIfContains();
        // Inside the last degree before the edge neither answer is demanded, as outline and shadow
        // blur the border there.
        if (std::abs(off) < seenHalfWidth - kOutline) {
            EXPECT_TRUE(lit) << off << " degrees off a tumbler seen " << seenHalfWidth << " wide each way";
        } else if (std::abs(off) > seenHalfWidth) {
            EXPECT_FALSE(lit) << off;
        }
    }
    MiniGameWindow::FinishMiniGame();
    RunSeconds(1);
}

TEST_F(MinigameWindowTest, ContentThatCannotBeWonIsReported) {
    // Moves the opening tumbler from the first place to the fifth, out of reach of presets that
    // play three or four.
    WriteContent("templates/investigation/lock_without_give.template.json",
                 R"({"template": "templates/investigation/lock_picking",
                     "children": [{"name": "Panel/Game/Slots/Tumbler1", "components": {"LockPicking_Slot": {"goodOne": false}}},
                                  {"name": "Panel/Game/Slots/Tumbler5", "components": {"LockPicking_Slot": {"goodOne": true}}}]})");
    ContentCheck::Run();
    // Only the hard preset plays the fifth tumbler.
    EXPECT_TRUE(TakeError("cannot be won with LockTutorial: none of its first 3 slots opens the lock"));
    EXPECT_TRUE(TakeError("cannot be won with LockDrawer: none of its first 4 slots opens the lock"));
    // A third error would mean that the preset with five tumblers was refused as well.
    EXPECT_TRUE(TakeErrors().empty());
}

}  // namespace
