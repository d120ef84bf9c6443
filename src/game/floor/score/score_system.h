#pragma once

#include "framework/core/components/singleton.h"
#include "framework/core/events/event_payloads.h"

/// What is saved of one level. The fields' names are part of the saves.
class LevelResult {
public:
    static void Describe(Type<LevelResult>& type);

    int bestScore = 0;
    int starsReached = 0;
    int starsPreviouslyReached = 0;  ///< Those that the world map has shown.
    bool mouseFound = false;
    bool mouseDisplayedOnMap = false;
    bool objectiveCompleted = false;
    bool objectiveDisplayedOnMap = false;
    bool finished = false;
    bool reallyFinished = false;  ///< The world map has played the finish.
    bool unlockDisplay = false;   ///< The world map has shown the level as unlocked.
};

/// Turns what happens in a shift into points, and keeps the saved results of the levels.
/// It must have started before the first level loads.
class ScoreSystem : public AutoSingleton<ScoreSystem> {
public:
    using LevelResult = ::LevelResult;

    static void Describe(Type<ScoreSystem>& type);

    /// Points of 0 or less are dropped.
    void IncreaseScore(int value);
    int GetScore() const { return currentScore; }
    /// By score alone; the result screen also asks for objectives.
    int GetStarsReached() const;
    /// How many of the level's thresholds, from the first on, that score reaches.
    static int StarsForScore(const Ref<Level>& level, int score);
    /// The stars that the shift holds at that score, as its result counts them: a star that has an
    /// objective's slot is won by that objective alone, whatever the score, any other by its threshold, and
    /// the highest star won counts those below it as won too.
    int StarsWon(const Ref<Level>& level, int score) const;
    /// What the end of the shift leaves of that score: with two objective slots or more, a score past a
    /// threshold whose slot is empty falls back to that threshold.
    int CappedAtMissingObjective(const Ref<Level>& level, int score) const;
    bool HasCompletedObjective() const { return IsSlotCompleted(0); }
    bool IsSlotCompleted(int slot) const {
        return slot < std::ssize(hasCompletedObjective) && hasCompletedObjective[slot];
    }
    bool HasFoundMouse() const { return hasFoundMouse; }
    void Reinitialize(Ref<Level> level);

    static std::string KeyForLocationAndLevel(const Ref<Location>& location, const Ref<Level>& level);
    static bool HasLevelResult(const Ref<Level>& level);
    /// The level must have a location.
    static std::optional<LevelResult> GetLevelResult(const Ref<Level>& level);
    static std::optional<LevelResult> GetLevelResultForKey(const std::string& key);
    static void ClearLevelData(const Ref<Level>& level);
    /// Also recounts the stars and records the highest level won. Throws for a level without a location.
    static void SaveLevelResult(const Ref<Level>& level, const LevelResult& result);
    static void SaveLevelResult(const std::string& key, const LevelResult& result);
    static void RecalculateTotalStars();
    static int TotalStars();
    /// Also a debug command.
    static void SetTotalStars(int total);
    /// "950", "1,234".
    static std::string ScoreToString(int score);

    // Debug commands.
    static void IncreaseScoreBy(int scoreIncrease);
    static void IncreaseScoreBy100();
    static void IncreaseScoreToNextStar();

    int quickAssignPoints = 0;
    int heartPoints = 0;
    int currentScore = 0;
    bool hasFoundMouse = false;
    /// The objective slots. Each success fills the first empty one, whichever objective it was. None where
    /// objectives count for no star.
    std::vector<bool> hasCompletedObjective{false};

protected:
    void OnCreate() override;
    Routine Init() override;
    void OnDestroy() override;

private:
    void OnQuickAssignHeart() { IncreaseScore(quickAssignPoints); }
    void OnCheckoutHeart() { IncreaseScore(heartPoints); }
    void OnCheckoutCombo(int count);
    void OnStationaryCheckoutCombo(const StationaryCheckoutData& data);
    void OnProductServed(const IntAndCustomer& served);
    void OnCustomerSwap();
    void OnMiniGameFinished(Ref<MiniGame> game);
    void OnObjectiveProgress(Ref<BaseObjective> objective);
    void OnObjectiveEnded(Ref<BaseObjective> objective);
    void OnTimeBonus(const TimeBonus& bonus) { IncreaseScore(bonus.pointsPerMessage); }
    void OnReward(const GenericReward& reward);
    void OnMouseFound() { hasFoundMouse = true; }
    void CapAtMissingObjective();

    static inline int levelProgress = 0;  ///< The highest level number whose result was saved in this run.
};
