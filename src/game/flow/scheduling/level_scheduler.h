#pragma once

#include "framework/core/components/singleton.h"
#include "framework/core/events/event_payloads.h"

class CharacterBehaviour;
class EventHolder;
class LevelStep;

/// Plays one level's steps, and keeps the level clock: whole milliseconds since the shift began, which stand
/// still in cinematics, missions and all minigames but challenges. The statics outlast the scheduler.
class LevelScheduler : public Singleton<LevelScheduler> {
public:
    static void Describe(Type<LevelScheduler>& type);

    static int LevelTime() { return _intLevelTime; }
    static float FloatLevelTime() { return static_cast<float>(_intLevelTime); }
    /// Drops the fraction.
    static void SetFloatLevelTime(float time) { _intLevelTime = TruncateToInt(time); }
    /// This frame's seconds times the level speed; 0 while the clock stands, but for the hero in a mission.
    static float FloatLevelDeltaTime(const Ref<CharacterBehaviour>& character = {});
    /// Not clamped, unlike `GetLevelProgressRatio`.
    static float LevelTimeRatio() { return FloatLevelTime() / floatLevelDuration; }
    static float GetLevelProgressRatio() { return Clamp01(LevelTimeRatio()); }
    static float GainedTimeRatio() { return static_cast<float>(totalGainedTime) / floatLevelDuration; }

    /// Scales `FloatLevelDeltaTime`, not the clock.
    static float LevelSpeed() { return levelSpeed; }
    static void SetSpeed(float speed) { levelSpeed = speed; }
    /// Milliseconds that early calls have skipped in this run.
    static int TotalGainedTime() { return totalGainedTime; }
    static void SetTotalGainedTime(int time) { totalGainedTime = time; }
    static float FloatLevelDuration() { return floatLevelDuration; }
    static void SetFloatLevelDuration(float duration) { floatLevelDuration = duration; }

    /// The scheduler's level; empty without a scheduler.
    static Ref<Level> CurrentLevel();
    /// Null without a scheduler, and outside a step.
    static std::shared_ptr<LevelStep> CurrentLevelStep();
    /// These are false without a scheduler.
    static bool IsInGamePlay();
    static bool IsInMinigame();
    static bool IsInMission();
    static bool IsPlayingCinematic();

    /// Tears the running level down before something else is loaded.
    static void StopCurrentLevel();
    static void RestartLevel();

    /// One run of the level's steps; with `skipTo`, from the first step of that class.
    Routine PlayLevel(Ref<Level> level, const TypeInfo* skipTo);
    Routine StartShift(Ref<Level> level);
    /// Runs the steps afresh from the first of that class. The clock is not touched.
    void SkipTo(const TypeInfo& stepType);
    void Stop();
    bool IsRunning() const { return static_cast<bool>(playRoutine); }
    /// Whether the level clock may run.
    bool ShouldUpdate() const;
    bool GameStarted() const { return gameStarted; }
    /// Stopped from outside, until the next run begins.
    bool Stopped() const { return stopped; }
    bool Abort() const { return abort; }
    /// Ends the run after the current step, without finishing the level.
    void SetAbort(bool value) { abort = value; }
    const std::string& DebugState() const { return debugState; }

    // Debug commands.
    static void ToggleCinematics() { ldSkipCinematics = !ldSkipCinematics; }
    static void ToggleShop() { skipShop = !skipShop; }
    static void FinishLevelWithAllStars();
    static void FinishLevel();
    static void Restart();

    static inline bool ldSkipCinematics = false;
    static inline bool skipShop = false;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFixedStep() override;

private:
    static std::string SkipCinematicsMenu();
    static std::string SkipShopMenu();
    static std::string GetCurrentLevel();

    void OnLevelLoaded(const Ref<Level>& level);
    void OnLevelReady(const Ref<Level>& level) { StartRun(level, nullptr); }
    void StartRun(const Ref<Level>& level, const TypeInfo* skipTo);
    void LevelFailed();
    void Finish();
    void SetPlayingCineTo(bool playing);

    static inline int _intLevelTime = 0;
    static inline bool _bLevelTimeFlows = false;  ///< The clock advanced in the last fixed step.
    static inline float levelSpeed = 1;
    static inline int totalGainedTime = 0;
    static inline float floatLevelDuration = 0;  ///< Milliseconds.

    RoutineHandle playRoutine;
    int runNumber = 0;  ///< Rises at every start and stop, by which a run notices that it is over.
    bool _isPlayingCine = false;
    std::string debugState;
    bool gameStarted = false;
    Ref<Level> currentLevel;
    bool stopped = false;
    bool abort = false;
    Ref<MiniGame> _isInMinigame;
    Ref<BaseObjective> _inMissionObjective;
    std::shared_ptr<LevelStep> currentLevelStep;
};
