#pragma once

#include "framework/core/time/time_scale.h"
#include "game/cinematics/director/director_controller.h"

class CineBlackBarManager;

/// The one director of intros and outros, kept across scene loads. A request with nothing to play is answered
/// within the call, and lifts the loading screen; otherwise it sets the cinematic up, plays it, clears it
/// away and reports its end.
class CineDirectorController : public DirectorController {
public:
    static void Describe(Type<CineDirectorController>& type);

    static Ref<CineDirectorController> Instance() { return instance; }
    /// The cinematic whose scenes a level loads along with its own.
    static eCinematicToPlay GetCinematicToPlayAtStart() { return eCinematicToPlay::intro; }
    /// Called before each change of the kind that is being set up or played.
    static CallbackList<>& BeforeCinematicToPlayChanged();
    /// Seconds.
    static void CineJumpAtTime(int time);

    eCinematicToPlay GetCinematicToPlay() const override { return cinematicToPlay; }
    TimelineData* GetTimelineData() override;
    void SkipCinematic() override;
    const ::CinematicComposition* CinematicComposition(eCinematicToPlay kind) const override;
    void ReloadCineNavs() override;
    bool OnCinematicCompositionChanged() override;
    const ::CinematicComposition* CurrentCinematicComposition() const override;
    std::vector<navMeshForScene> GetNavmeshFor(eCinematicToPlay kind) override;

    void SetupForComposition(const Ref<Level>& lvl, eCinematicToPlay cineToPlay);
    /// Null when the scenes have none.
    Ref<CineBlackBarManager> GetBlackBarManager();
    eCinematicToPlay PlayedCinematic() const { return playedCinematic; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static void SetCinematicToPlay(eCinematicToPlay kind);

    void OnLevelReady(const Ref<Level>& ready) { SetupForComposition(ready, eCinematicToPlay::intro); }
    void OnCinematicRequested(eCinematicToPlay kind);
    void OnClearLevel();
    /// What a level with nothing to play hears at once.
    void AnswerNothingToPlay(eCinematicToPlay kind);

    Routine SetupAndPlay();
    Routine OpenLoadingScreenForOutro();
    /// The set-up, from the pause of the game to the start of play.
    Routine LoadEverything();
    /// Holds the timeline where it stands while the dialog about the saves is open or about to open, even
    /// while a fade lets the game's time run: nothing of the scene moves, sounds, types or opens behind it.
    void WaitForSavesNotice();
    /// From the frame after play begins until the timeline stops.
    Routine StandStillForSavesNotice();
    Routine UnloadScenesForCurrentCinematic();
    void CleanSubLocations();
    void WatchPlayhead();
    void SendCinematicFinishedEvent();
    /// After a failure: the game runs again and the loading screen goes; the end is reported after the
    /// unload.
    void RecoverFromFailure();
    void SetKeepAwake(bool awake);

    static inline Ref<CineDirectorController> instance;
    static inline eCinematicToPlay cinematicToPlay = eCinematicToPlay::intro;

    std::vector<std::string> LDObjectsToDestroy{"Mice", "Objectives", "Challenges", "Upgrades",
                                                "Waiting Room"};
    Ref<CineBlackBarManager> _blackBarManager;
    eCinematicToPlay playedCinematic = eCinematicToPlay::none;
    TimeScale::Hold timePause;  ///< Taken from the set-up until play begins.
    bool keepsScreenAwake = false;
    bool barsShown = false;
    bool setupFailed = false;
    bool waitsForSavesNotice = false;  ///< The timeline was held for the dialog about the saves.
};
