#pragma once

#include "game/cinematics/director/director_controller.h"

/// The one director of intros and outros, kept across scene loads. A request with nothing to play is answered
/// within the call, and lifts the loading screen.
class CineDirectorController : public DirectorController {
public:
    static Ref<CineDirectorController> Instance() { return instance; }
    /// The cinematic whose scenes a level loads along with its own.
    static eCinematicToPlay GetCinematicToPlayAtStart() { return eCinematicToPlay::intro; }
    /// Called before each change of the kind that is being set up or played.
    static CallbackList<>& BeforeCinematicToPlayChanged();

    eCinematicToPlay GetCinematicToPlay() const override { return cinematicToPlay; }
    const ::CinematicComposition* CinematicComposition(eCinematicToPlay kind) const override;
    const ::CinematicComposition* CurrentCinematicComposition() const override;
    void SetupForComposition(const Ref<Level>& lvl, eCinematicToPlay cineToPlay);

protected:
    void OnCreate() override { instance = this; }
    void OnEnable() override;
    void OnDisable() override;

private:
    static void SetCinematicToPlay(eCinematicToPlay kind);

    void OnLevelReady(const Ref<Level>& ready) { SetupForComposition(ready, eCinematicToPlay::intro); }
    void OnCinematicRequested(eCinematicToPlay kind);

    static inline Ref<CineDirectorController> instance;
    static inline eCinematicToPlay cinematicToPlay = eCinematicToPlay::intro;
};
