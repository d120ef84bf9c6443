/*
 * Plays shifts to their end with chosen points and objectives, and checks the stars, coins,
 * diamonds, music and saved record that follow. A play sets the score, opens one of the result
 * windows, initializes it and presses continue; the next play in the same test then meets the
 * record and the purse that the earlier ones left. The last tests leave the window out and drive
 * the score bar of the running level, counting the events it raises as stars become ready and are
 * reached.
 */
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/services/audio/music_manager.h"
#include "framework/services/windows/popup_manager.h"
#include "game/floor/currency/currency.h"
#include "game/flow/levels/intro_cutscene_level.h"
#include "game/flow/levels/location.h"
#include "game/flow/parameters/sound_parameters.h"
#include "game/frontend/results/result_screen_popup.h"
#include "game/frontend/results/score_bar_in_game.h"
#include "game/frontend/results/score_bar_result.h"
#include "support/scored_shift.h"

namespace {

class Results : public ScoredShift {
protected:
    // The kind is the name of a template under templates/results. The points and the single
    // objective are set before the window is made and initialized, and the second that follows
    // lets it appear. The window stays open, so the caller has to close it before showing another.
    Ref<ResultScreenPopup> Show(const std::string& kind, int points, bool objective) {
        score->currentScore = points;
        score->hasCompletedObjective = {objective};
        const auto popup =
            PopupManager::PopWindow(Assets::Load<ResultScreenPopup>("templates/results/" + kind));
        popup->Initialize();
        RunSeconds(1);
        return popup;
    }

    int Play(const std::string& kind, int points, bool objective) {
        const Ref<ResultScreenPopup> popup = Show(kind, points, objective);
        // The stars are read before the press, because continuing closes the window they are read
        // from.
        const int stars = popup->StarsObtained();
        popup->OnContinueButtonPressed();
        RunSeconds(1);
        return stars;
    }

    /// A bar with only the first of its three markers.
    Ref<ScoreBar_InGame> ShortMilestoneBar() {
        // The bar lists one marker while the level has three stars, so InitWithLevel reports the
        // mismatch. TakeError checks for that message and takes it, which makes it an expected one
        // here.
        LoadObjects(
            R"([{"name": "Bar", "template": "templates/hud/score_track", "components": {"ScoreBar_Milestone": {
            "scoreImage": "Fill", "scoreBGTransform": ".", "scoreText": "Star3/Threshold", "stars": ["Star1"],
            "fillForStar": [0, 0.3, 0.58, 0.86, 1]}}}])");
        const Ref<ScoreBar_InGame> bar = Named<ScoreBar_InGame>("Bar");
        bar->InitWithLevel(level);
        EXPECT_TRUE(TakeError("Level has 3 stars, bar has 1"));
        return bar;
    }

    static int Coins() { return Currency::GetAvailableAmount(eCurrency::coin); }
    static int Diamonds() { return Currency::GetAvailableAmount(eCurrency::diamond); }
};

TEST_F(Results, TheFirstStarNeedsTheObjectiveAndTheBestIsKept) {
    // Count gives a reference to a running counter. Bound as a plain int, it would keep the number
    // from this moment and miss the later events.
    const int& firstWins = Count(events.levelCompletedForTheFirstTime);
    EXPECT_EQ(Play("end_of_customer_level", 150, false), 0);
    EXPECT_FALSE(ScoreSystem::GetLevelResult(level)->finished);
    // The same missed objective that left 150 points with no star does not hold back 350 points,
    // which give all three. The next play shows the reverse: 50 points give one star through the
    // objective alone.
    EXPECT_EQ(Play("end_of_customer_level", 350, false), 3);
    EXPECT_EQ(Play("end_of_customer_level", 50, true), 1);
    const LevelResult saved = *ScoreSystem::GetLevelResult(level);
    EXPECT_EQ(saved.starsReached, 3);
    EXPECT_EQ(saved.bestScore, 350);
    // The record joins the best of several plays: the score and stars come from the second, the
    // objective from the third. The first win is still told once.
    EXPECT_TRUE(saved.finished && saved.objectiveCompleted);
    EXPECT_EQ(firstWins, 1);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(Results, AShiftWithoutAStarEndsToTheFailureMusic) {
    LoadObjects(R"([{"template": "templates/audio"}])");
    RunFrames(2);
    const Ref<SoundParameters> sounds = SoundParameters::Instance();
    const Ref<ResultScreenPopup> failure = Show("end_of_customer_level", 0, false);
    EXPECT_EQ(MusicManager::Instance()->CurrentMusic(), sounds->dayEndFailedMusic);
    Destroy(failure->Owner());
    Show("end_of_customer_level", 350, true);
    EXPECT_EQ(MusicManager::Instance()->CurrentMusic(), sounds->dayEndSuccessMusic);
}

// A star pays once, whether won or only reached by points while it waits for the objective; a later play pays
// only the stars that no earlier one reached, and the bar counts up to the same purse, which a lost day shows
// only when it pays.
TEST_F(Results, EachStarPaysItsCoinsOnce) {
    const Ref<ResultScreenPopup> nothing = Show("end_of_shift", 50, false);
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(Named<Image>("Purse")->Owner()->IsActiveSelf());
    nothing->OnContinueButtonPressed();
    RunSeconds(1);
    // 150 points reach the first star without its objective, so the star pays its 100 coins
    // although the play counts as having none.
    const Ref<ResultScreenPopup> lost = Show("end_of_shift", 150, false);
    EXPECT_EQ(lost->StarsObtained(), 0);
    EXPECT_EQ(Coins(), 100);
    // The label counts up over time, so it is read after five seconds, while the purse itself is
    // right as soon as the window has opened.
    RunSeconds(5);
    EXPECT_EQ(Named<Label>("Amount")->Text(), "100");
    lost->OnContinueButtonPressed();
    RunSeconds(1);
    // Its points paid the first star, but it saved none.
    const Ref<ResultScreenPopup> again = Show("end_of_shift", 150, false);
    EXPECT_EQ(Named<ScoreBar_Result>("ScoreBar")->previousBestStars, 0);
    again->OnContinueButtonPressed();
    RunSeconds(1);
    EXPECT_EQ(Coins(), 100);
    // The objective now wins the first star, but its coins were paid two plays before, so the
    // purse stays at 100. What is new is the diamond for the objective.
    const Ref<ResultScreenPopup> below = Show("end_of_shift", 50, true);
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(Diamonds(), 1);
    RunSeconds(5);
    EXPECT_EQ(Named<Label>("Amount")->Text(), "100");
    below->OnContinueButtonPressed();
    RunSeconds(1);
    Show("end_of_shift", 300, true);
    EXPECT_EQ(Named<ScoreBar_Result>("ScoreBar")->previousBestStars, 1);
    // All three stars are reached, and the first is already paid, so 200 coins join the 100. The
    // label has to end at the whole purse, 300, not at the 200 gained.
    EXPECT_EQ(Coins(), 300);
    EXPECT_EQ(Diamonds(), 1);
    RunSeconds(5);
    EXPECT_EQ(Named<Label>("Amount")->Text(), "300");
}

TEST_F(Results, AChallengePaysEachWonDiamondOnce) {
    level->isChallenge = true;
    Play("end_of_challenge", 50, false);
    EXPECT_EQ(Diamonds(), 0);
    // In a challenge the objective decides and not the points: 6 points with it win the diamond,
    // while 150 without it win nothing.
    Play("end_of_challenge", 6, true);
    EXPECT_EQ(Diamonds(), 1);
    Play("end_of_challenge", 150, false);
    EXPECT_EQ(Diamonds(), 1);
    Play("end_of_challenge", 6, true);
    Play("end_of_challenge", 6, true);
    EXPECT_EQ(Diamonds(), 1);
    EXPECT_EQ(ScoreSystem::GetLevelResult(level)->starsReached, 1);
}

TEST_F(Results, ItClosesWhileTimeStandsStill) {
    const int& continued = Count(events.resultScreenContinuePressed);
    // With the scale at 0 scaled time does not advance, so neither the window's opening nor its
    // closing may wait for it.
    Time::SetScale(0);
    Play("end_of_shift", 0, false);
    EXPECT_EQ(continued, 1);
}

TEST_F(Results, ALevelWithoutStarsGetsAnEmptyBarAndIsSaved) {
    const Ref<Level> intro = Assets::Create<IntroCutsceneLevel>();
    // The new level joins the location of the fixture's level and is then announced as loaded, so
    // the result below is saved for it and not for the fixture's level.
    level->location()->levelsInLocation.push_back(intro);
    events.levelLoaded.Invoke(intro);
    EXPECT_EQ(Play("end_of_shift", 150, false), 0);
    EXPECT_TRUE(TakeError("another type of result screen"));
    EXPECT_TRUE(ScoreSystem::HasLevelResult(intro));
}

TEST_F(Results, AMilestoneBarWaitsForEachObjectiveEvenWithoutItsMarker) {
    level->starsBlockedByObjectives = true;
    level->numberOfObjectives = 2;
    score->hasCompletedObjective = {false, false};
    const int& ready = Count(events.starReady);
    const int& reached = Count(events.starReached);
    score->currentScore = 1200;
    ShortMilestoneBar()->AnimateForScore(1200);
    // The score is past all three stars from the start, so only the objectives hold them back. In
    // the first round one star is ready and none reached; completing an objective lets it through
    // and makes the second ready. The third star has no objective and follows without waiting, so
    // the count ends at 3.
    for (const int star : {1, 2}) {
        RunSeconds(4);
        EXPECT_EQ(ready, star);
        EXPECT_EQ(reached, star - 1);
        events.objectiveCompleted.Invoke();
    }
    RunSeconds(10);
    EXPECT_EQ(reached, 3);
    EXPECT_EQ(Named<Label>("Star3/Threshold")->Text(), "1,200");
}

// The second goal met first lights the first star with it, and the first star still tells its goal it is
// ready.
TEST_F(Results, AMilestoneStarLitByAHigherOneIsStillReadyForItsObjective) {
    level->starsBlockedByObjectives = true;
    level->numberOfObjectives = 2;
    score->hasCompletedObjective = {false, true};
    const int& ready = Count(events.starReady);
    const int& reached = Count(events.starReached);
    score->currentScore = 1200;
    ShortMilestoneBar()->AnimateForScore(1200);
    RunSeconds(10);
    // The second goal is met from the start, so only the first star has to report itself ready. At
    // least two stars are reached although the first goal is never completed here.
    EXPECT_EQ(ready, 1);
    EXPECT_GE(reached, 2);
}

}  // namespace
