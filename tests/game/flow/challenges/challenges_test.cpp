/*
 * Runs challenge levels on a live shift and checks their countdown, the order of their minigames
 * and when they report being finished. The fixture marks the level as a challenge and records each
 * countdown message and each opened game. Start loads a challenge object and begins the shift,
 * after which the tests let time run, close games and compare the records with the count of
 * finished events.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "game/flow/challenges/challenge_minigames.h"
#include "game/flow/running_shift.h"
#include "game/frontend/pause/pause_menu.h"
#include "game/investigation/minigames/mini_game.h"
#include "game/investigation/minigames/mini_game_window.h"
#include "platform/pause/pause_manager.h"

namespace {

class ChallengesTest : public RunningShift {
protected:
    ChallengesTest() {
        level->isChallenge = true;
        events.showFeedbackMessage.DirectAddListener(
            [this](const FeedbackSimpleText& message) { counted.push_back(message.text); });
        events.aboutToOpenMinigame.DirectAddListener(
            [this](const Ref<MiniGame>& game) { played.push_back(game->Name()); });
    }

    /// Starts the shift with one challenge of that kind and these fields.
    void Start(std::string_view kind, std::string_view fields) {
        // Doubled braces come out as single ones in the formatted JSON; the two single pairs take
        // the component's name and its fields. Empty fields give an empty object.
        LoadObjects(Format(R"([{{"name": "Challenge", "components": {{"{}": {{{}}}}}, "children": [
            {{"name": "Backdrop", "components": {{"SpriteRenderer": {{"enabled": false}}}}}}]}}])",
                           kind, fields));
        Play();
    }

    /// Gives up the game that is open and lets its window close.
    static void CloseTheGame() {
        const Ref<MiniGameWindow> window = FindOfType<MiniGameWindow>();
        // A failed ASSERT leaves only this helper, not the calling test, which goes on to its own
        // checks.
        ASSERT_TRUE(window);
        window->AbandonRun();
        // The wait covers the window's closing and the pause before the next game, so on return
        // the next one is already open.
        RunSeconds(1.5f);
    }

    std::vector<std::string> counted;
    std::vector<std::string> played;
};

TEST_F(ChallengesTest, ItCountsThreeTwoOneAndPlaysFourSecondsAfterTheStart) {
    Start("ChallengeBase", "");
    const int& finished = Count(events.challengeFinished);
    // The base challenge has no games and finishes as soon as it plays. Stopping at 3.8 and again
    // at 4.2 seconds brackets the fourth second.
    RunSeconds(3.8f);
    EXPECT_EQ(counted, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_EQ(finished, 0);
    RunSeconds(0.4f);
    EXPECT_EQ(finished, 1);
}

TEST_F(ChallengesTest, WithoutItsCountDownItPlaysAtTheStart) {
    // Counted from before Start, because without a countdown the challenge finishes during that
    // call.
    const int& finished = Count(events.challengeFinished);
    Start("ChallengeBase", R"("playCountDown": false)");
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(counted.empty());
}

TEST_F(ChallengesTest, InALevelThatIsNoChallengeItSaysSoAndNeverPlays) {
    level->isChallenge = false;
    Start("ChallengeMinigames", R"("gamesToLaunch": ["investigation/minigames:UVLamp"])");
    const int& finished = Count(events.challengeFinished);
    // Well past the four seconds after which a real challenge would have played.
    RunSeconds(6);
    EXPECT_EQ(Named<Label>("Message")->Text(), "LevelComposition Day is not set as challenge");
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(finished, 0);
}

TEST_F(ChallengesTest, GamesFollowEachOtherWithoutRepeatAndTheLastEndsTheChallenge) {
    for (const char* game : {"LockPicking", "UVLamp", "Molecules"}) {
        Assets::Load<MiniGame>(std::string("investigation/minigames:") + game)->SetTutorial(false);
    }
    Start("ChallengeMinigames", R"("challengeBackground": "Backdrop", "gamesToLaunch": [
        "investigation/minigames:LockPicking", "investigation/minigames:UVLamp", "investigation/minigames:Molecules"])");
    const int& finished = Count(events.challengeFinished);
    RunSeconds(4.5f);
    EXPECT_TRUE(Named<SpriteRenderer>("Backdrop")->IsEnabled());
    // Eight rounds over three games force the list to be used again, so the check for repeats also
    // covers the step from one pass to the next.
    for (int game = 0; game < 8; ++game) {
        ASSERT_EQ(played.size(), static_cast<size_t>(game + 1));
        CloseTheGame();
    }
    for (size_t i = 1; i < played.size(); ++i) {
        EXPECT_NE(played[i], played[i - 1]) << i;
    }
    // The end of the level waits for the game that is open.
    const size_t before = played.size();
    events.levelFinished.Invoke();
    RunSeconds(2);
    EXPECT_EQ(finished, 0);
    CloseTheGame();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(played.size(), before);
}

TEST_F(ChallengesTest, TheNextGameWaitsForThePauseMenuAskedForAsTheLastCloses) {
    Assets::Load<MiniGame>("investigation/minigames:UVLamp")->SetTutorial(false);
    Start("ChallengeMinigames",
          R"("gamesToLaunch": ["investigation/minigames:UVLamp"], "betweenGamesDelay": 0)");
    RunSeconds(4.5f);
    ASSERT_EQ(played.size(), 1u);
    FindOfType<MiniGameWindow>()->AbandonRun();
    // The menu is asked for in the frame in which the game's window has closed, before it pauses anything.
    events.miniGameClosed.DirectAddListener([](const Ref<MiniGame>&) { PauseMenu::OnPauseClicked(); });
    // With no delay between games the next would open almost at once, so a second game in these
    // three seconds would mean that the pause was ignored.
    RunSeconds(3);
    EXPECT_TRUE(PauseManager::IsPaused());
    EXPECT_EQ(played.size(), 1u);
    PauseMenu::OnPauseClicked();
    RunSeconds(2);
    EXPECT_FALSE(PauseManager::IsPaused());
    // The list holds a single game, so here it does follow itself.
    EXPECT_EQ(played.size(), 2u);
}

}  // namespace
