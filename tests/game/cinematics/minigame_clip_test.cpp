/*
 * Runs timelines with mini-game and gesture clips and checks when the director holds, plays on and
 * pays. The fixture writes a bare game asset that cannot open and gathers reward events in a list,
 * so a test can tell a missing payment from a double one. One test leaves the timeline out and
 * stops the clip's graph by hand to check the sums.
 */
#include "cinematic_test.h"
#include "engine/render/screen.h"
#include "game/cinematics/tracks/interactive/minigame_track.h"
#include "game/investigation/minigames/mini_game.h"

namespace {

class MinigameClipTest : public CinematicTest {
protected:
    MinigameClipTest() {
        WriteContent("cine/games.asset.json", R"({"$assets": {"Windowless": {"$class": "MiniGame"}}})");
        events.onReward.AddListener(
            {&ear, [this](const GenericReward& reward) { rewards.push_back(reward); }}, &ear);
    }

    std::vector<GenericReward> rewards;
};

TEST_F(MinigameClipTest, AGameThatCannotOpenLetsTheCinematicGoOn) {
    WriteTimeline("intro", R"({"$class": "MinigameTrack", "clips": [
        {"start": 0.5, "duration": 0.5, "minigame": "@cine/games:Windowless", "fixScore": 10}]})",
                  2);
    Hold("intro");
    Request(eCinematicToPlay::intro);
    RunSeconds(1);
    EXPECT_EQ(Director()->GetState(), TimelineDirector::State::Playing);
    EXPECT_TRUE(TakeError("could not be opened"));
    TakeErrors();
    // Three seconds in all carry the run past the clip's end at 1 and the timeline's end at 2, so
    // a payment made at either would already be in the list.
    RunSeconds(2);
    EXPECT_TRUE(rewards.empty()) << "a game that never ran pays nothing";
}

TEST_F(MinigameClipTest, TheRewardIsPaidAtTheEndFromTheHeartsWonAndWithoutAHeroAtTheOrigin) {
    const Ref<MiniGame> game = Assets::Load<MiniGame>("cine/games:Windowless");
    // Each row holds the fixed score, the score per heart, the hearts won and the sum due: 10 + 5
    // * 2 = 20, 0 + 5 * 0 = 0 and 0 + 1 * 3 = 3.
    for (const auto& [fix, perHeart, hearts, paid] : {std::tuple{10, 5, 2, 20}, {0, 5, 0, 0}, {0, 1, 3, 3}}) {
        CineMinigameBehaviour clip;
        clip.minigame = game;
        clip.fixScore = fix;
        clip.scoreForHeart = perHeart;
        clip.rewardMessage = "well done";
        game->SetFinalScore(hearts);
        clip.OnGraphStop();
        EXPECT_TRUE(rewards.empty()) << "nothing was won in this cinematic";
        clip.giveReward = true;
        clip.OnGraphStop();
        // A second stop of the same clip must not pay again; the list's size of one shows it.
        clip.OnGraphStop();
        // A sum of zero raises no reward event at all, not one with the value 0.
        if (paid == 0) {
            EXPECT_TRUE(rewards.empty());
            continue;
        }
        ASSERT_EQ(rewards.size(), 1u);
        EXPECT_EQ(rewards[0].value, paid);
        EXPECT_EQ(rewards[0].message, "well done");
        EXPECT_EQ(rewards[0].origin, Vector3{});
        rewards.clear();
    }
}

}  // namespace

namespace {

TEST_F(MinigameClipTest, AGestureThatCannotOpenLetsTheCinematicGoOn) {
    WriteTimeline("intro", R"({"$class": "CineSimpleGameTrack", "clips": [{"start": 0.5, "duration": 0.5}]})",
                  2);
    Hold("intro");
    Request(eCinematicToPlay::intro);
    RunSeconds(1);
    EXPECT_EQ(Director()->GetState(), TimelineDirector::State::Playing);
    EXPECT_TRUE(TakeError("gesture could not be opened"));
}

}  // namespace

namespace {

TEST_F(MinigameClipTest, TheSceneWaitsForItsOwnGameAndNotForAnothersEnd) {
    Screen::SetWindowSize({1920, 1080});
    Scenes::LoadNow("MainFrame", LoadMode::Additive);  // The frame's canvases hold the game's window.
    RunFrames();
    TakeErrors();  // The frame brings its own managers over the fixture's.
    const Ref<MiniGame> game = Assets::Load<MiniGame>("investigation/minigames:LockPicking");
    game->SetTutorial(false);
    WriteTimeline("intro", R"({"$class": "MinigameTrack", "clips": [
        {"start": 0.5, "duration": 0.5, "minigame": "@investigation/minigames:LockPicking", "fixScore": 10}]})",
                  2);
    Hold("intro");
    Request(eCinematicToPlay::intro);
    RunSeconds(1);
    ASSERT_EQ(Director()->GetState(), TimelineDirector::State::Paused);
    // The event carries the game that ended, and the waiting clip has to compare it with its own
    // before it lets the scene go on.
    events.miniGameFinished.Invoke(Assets::Load<MiniGame>("cine/games:Windowless"));
    RunSeconds(0.5f);
    EXPECT_EQ(Director()->GetState(), TimelineDirector::State::Paused) << "another game's end";
    events.miniGameFinished.Invoke(game);
    RunSeconds(2);
    ASSERT_EQ(rewards.size(), 1u) << "its own end, once";
    EXPECT_EQ(rewards[0].value, 10);
}

}  // namespace
