/*
 * Raises game events and checks what the score system pays for them, how the end of the shift caps
 * the total, and what saving a result changes. Events go in through the shared event set and
 * points are read back from the score object, while saving and number grouping are static calls
 * that need no running score.
 */
#include "framework/core/saves/player_data.h"
#include "game/flow/levels/vrax_player_data.h"
#include "game/flow/parameters/game_parameters.h"
#include "game/investigation/minigames/mini_game.h"
#include "support/scored_shift.h"

namespace {

using Score = ScoredShift;

TEST_F(Score, EachSourcePaysItsOwnPoints) {
    const Ref<GameParameters> parameters = GameParameters::Instance();
    parameters->checkoutComboScore = {20, 30};
    parameters->stationaryCheckoutGoldenComboScore = {7, 9};
    parameters->serviceChainComboScore = {1, 5};
    parameters->challengeScoreFactor = 1.5f;
    const Ref<MiniGame> game = Assets::Create<MiniGame>();
    game->SetChallengeScore(3);
    // A combo pays from a streak of two upward and stays at its table's last entry: 2 pays 20, 9
    // pays 30. The golden combo adds its own table to the plain one, 20 + 7 = 27. The challenge's
    // 3 times 1.5 is 4.5, cut to 4.
    const std::pair<std::function<void()>, int> cases[] = {
        {[&] { events.checkoutComboEvent.Invoke(1); }, 0},
        {[&] { events.checkoutComboEvent.Invoke(2); }, 20},
        {[&] { events.checkoutComboEvent.Invoke(9); }, 30},
        {[&] { events.stationaryCheckoutComboEvent.Invoke({.checkoutStreak = 2}); }, 27},
        {[&] { events.productServed.Invoke({1}); }, 0},
        {[&] { events.productServed.Invoke({2}); }, 5},
        {[&] { events.miniGameFinished.Invoke(game); }, 4},
        {[&] { events.checkoutHeartReachedScore.Invoke(); }, parameters->heartPoints},
        {[&] { events.onReward.Invoke({.value = -5}); }, 0},
    };
    const int& changes = Count(events.scoreChanged);
    for (const auto& [raise, points] : cases) {
        LoadLevel();
        // Read after LoadLevel, so a change raised while loading is not credited to the case. The
        // counter is a live reference and keeps growing from case to case.
        const int before = changes;
        raise();
        EXPECT_EQ(score->GetScore(), points);
        EXPECT_EQ(changes > before, points > 0);
    }
}

TEST_F(Score, TheShiftsEndCapsTheScoreAtTheFirstMissingObjective) {
    struct Case {
        std::vector<bool> slots;
        int capped;
        int stars;
    };
    // A lone missing slot leaves 250 as it is, but of two slots a gap in the first caps at 100 and
    // in the second at 200. The stars follow the capped score.
    for (const Case& test : {Case{{false}, 250, 2},
                             {{true, false}, 200, 2},
                             {{false, true}, 100, 1},
                             {{true, true, true, false}, 250, 2}}) {
        score->currentScore = 250;
        score->hasCompletedObjective = test.slots;
        events.endOfShift.Invoke();
        EXPECT_EQ(score->GetScore(), test.capped);
        EXPECT_EQ(score->GetStarsReached(), test.stars);
    }
}

TEST_F(Score, SavingRecountsTheStarsAndOnlyAWinIsProgress) {
    const int& changes = Count(events.totalStarsCountChanged);
    ScoreSystem::SaveLevelResult(level, {.bestScore = 40});
    EXPECT_TRUE(PlayerData::HasKey("Inn_Day_result"));
    EXPECT_EQ(VRAXPlayerData::MaxLevelFinished(), 0);
    ScoreSystem::SaveLevelResult(level, {.starsReached = 2});
    EXPECT_EQ(VRAXPlayerData::MaxLevelFinished(), 2);
    EXPECT_EQ(ScoreSystem::TotalStars(), 2);
    EXPECT_EQ(changes, 1);
    EXPECT_THROW(ScoreSystem::SaveLevelResult(Assets::Create<CustomerLevel>(), {}), std::logic_error);
}

TEST_F(Score, LargeScoresAreGrouped) {
    EXPECT_EQ(ScoreSystem::ScoreToString(999), "999");
    EXPECT_EQ(ScoreSystem::ScoreToString(1002034), "1,002,034");
}

}  // namespace
