#include "game/cinematics/director/cine_director_controller.h"

#include "engine/data/describe.h"
#include "engine/scene/scenes.h"
#include "framework/core/events/game_event_system.h"
#include "game/flow/levels/level.h"
#include "game/flow/scheduling/level_scheduler.h"

REGISTER_TYPE(CineDirectorController);

CallbackList<>& CineDirectorController::BeforeCinematicToPlayChanged() {
    static CallbackList<> callbacks;
    return callbacks;
}

void CineDirectorController::SetCinematicToPlay(eCinematicToPlay kind) {
    BeforeCinematicToPlayChanged().Invoke();
    cinematicToPlay = kind;
}

void CineDirectorController::OnEnable() {
    Scenes::KeepAcrossLoads(Owner());
    const auto events = GameEventSystem::Context(this);
    events->levelReady.AddListener({this, &CineDirectorController::OnLevelReady});
    events->cinematicRequested.AddListener({this, &CineDirectorController::OnCinematicRequested});
    events->onClearLevel.AddListener({this, &CineDirectorController::StopAllRoutines});
}

void CineDirectorController::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void CineDirectorController::SetupForComposition(const Ref<Level>& lvl, eCinematicToPlay cineToPlay) {
    SetCinematicToPlay(cineToPlay);
    level = lvl;
}

const CinematicComposition* CineDirectorController::CinematicComposition(eCinematicToPlay kind) const {
    const auto cutsceneLevel = level.As<CutsceneLevel>();
    kind = kind == eCinematicToPlay::none ? cinematicToPlay : kind;
    if (cutsceneLevel && kind == eCinematicToPlay::intro) {
        return &cutsceneLevel->intro;
    }
    return cutsceneLevel && kind == eCinematicToPlay::outro ? &cutsceneLevel->outro : nullptr;
}

const CinematicComposition* CineDirectorController::CurrentCinematicComposition() const {
    return CinematicComposition(cinematicToPlay);
}

void CineDirectorController::OnCinematicRequested(eCinematicToPlay kind) {
    SetCinematicToPlay(kind);
    EventHolder& events = GameEventSystem::Events();
    events.requestCloseLoadingScreen.Invoke();
    if (kind == eCinematicToPlay::intro) {
        events.introFinished.Invoke();
    } else if (kind == eCinematicToPlay::outro) {
        if (const Ref<Level> current = LevelScheduler::CurrentLevel()) {
            events.onOutroFinishedInLevel.Invoke(current->levelNumber);
        }
        events.outroFinished.Invoke();
    } else if (kind == eCinematicToPlay::tellstory) {
        throw std::out_of_range("A story is told by its objective, not by the cinematic director");
    }
}
