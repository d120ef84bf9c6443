/*
 * Takes a level's intro or outro from the request to the news of its end. A request stores the
 * kind and gives the director its timeline; if that has a length, `SetupAndPlay` loads the set,
 * watches the play, unloads and announces the end, and otherwise an intro or outro is reported
 * finished at once. `cinematicToPlay` is what was asked for and picks the scenes, while
 * `playedCinematic` is what was set up and picks the closing event. Clearing the level stops the
 * routines midway, so what they hold is given back there.
 */
#include "game/cinematics/director/cine_director_controller.h"

#include "engine/data/describe.h"
#include "engine/device/device.h"
#include "engine/scene/scenes.h"
#include "engine/timeline/timeline_director.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/events/wait_for_event.h"
#include "framework/core/extensions/transform_extensions.h"
#include "framework/services/windows/popup_manager.h"
#include "game/characters/balloons/balloon_manager.h"
#include "game/cinematics/director/cinematics_holder.h"
#include "game/cinematics/effects/cine_black_bar_manager.h"
#include "game/cinematics/review/cinematic_comments_manager.h"
#include "game/cinematics/skip/seen_cine_levels.h"
#include "game/floor/customers/customer_spawner.h"
#include "game/floor/stations/checkout_station.h"
#include "game/flow/levels/intro_cutscene_level.h"
#include "game/flow/levels/level.h"
#include "game/flow/levels/saves_notice.h"
#include "game/flow/scheduling/level_scheduler.h"
#include "platform/ratio/camera_group.h"

namespace {

constexpr double kStartedPlaying = 0.01;    // Seconds of the timeline.
constexpr float kSettleAfterUnload = 0.1f;  // Seconds of game time.

bool IsGameIntro(const Ref<Level>& level) {
    return static_cast<bool>(level.As<IntroCutsceneLevel>());
}

}  // namespace

void CineDirectorController::Describe(Type<CineDirectorController>& type) {
    type.Field("LDObjectsToDestroy", &CineDirectorController::LDObjectsToDestroy);
}
REGISTER_TYPE(CineDirectorController);

CallbackList<>& CineDirectorController::BeforeCinematicToPlayChanged() {
    static CallbackList<> callbacks;
    return callbacks;
}

void CineDirectorController::SetCinematicToPlay(eCinematicToPlay kind) {
    // Called before the change, so listeners still read the old kind; they are called even if the
    // new one is the same.
    BeforeCinematicToPlayChanged().Invoke();
    cinematicToPlay = kind;
}

void CineDirectorController::CineJumpAtTime(int time) {
    if (instance) {
        instance->Director()->SetTime(time);
    }
}

void CineDirectorController::OnCreate() {
    instance = this;
    Director()->SetTimeline(nullptr);
}

void CineDirectorController::OnEnable() {
    Scenes::KeepAcrossLoads(Owner());
    const auto events = GameEventSystem::Context(this);
    events->levelReady.AddListener({this, &CineDirectorController::OnLevelReady});
    events->cinematicRequested.AddListener({this, &CineDirectorController::OnCinematicRequested});
    events->cinematicSkipped.AddListener({this, &CineDirectorController::SkipCinematic});
    events->onClearLevel.AddListener({this, &CineDirectorController::OnClearLevel});
    Director()->SetTimeline(nullptr);
}

void CineDirectorController::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

// Listeners to the change of kind still find the previous level here, as `level` is set after it.
// Forgetting `playedCinematic` keeps the new level from announcing the end of the last one's
// cinematic.
void CineDirectorController::SetupForComposition(const Ref<Level>& lvl, eCinematicToPlay cineToPlay) {
    SetCinematicToPlay(cineToPlay);
    level = lvl;
    playedCinematic = eCinematicToPlay::none;
}

// `none` stands for the kind that is current. The result is null for a story, or if the level is
// no `CutsceneLevel`; otherwise it points into the level and must not be kept longer than that.
const CinematicComposition* CineDirectorController::CinematicComposition(eCinematicToPlay kind) const {
    const auto cutsceneLevel = level.As<CutsceneLevel>();
    if (kind == eCinematicToPlay::none) {
        kind = cinematicToPlay;
    }
    if (cutsceneLevel && kind == eCinematicToPlay::intro) {
        return &cutsceneLevel->intro;
    }
    return cutsceneLevel && kind == eCinematicToPlay::outro ? &cutsceneLevel->outro : nullptr;
}

const CinematicComposition* CineDirectorController::CurrentCinematicComposition() const {
    return CinematicComposition(cinematicToPlay);
}

TimelineData* CineDirectorController::GetTimelineData() {
    const Ref<CinematicsHolder> holder = GetCinematicsHolder();
    return holder ? holder->GetDataFor(cinematicToPlay) : nullptr;
}

std::vector<navMeshForScene> CineDirectorController::GetNavmeshFor(eCinematicToPlay kind) {
    const Ref<CinematicsHolder> holder = GetCinematicsHolder();
    return holder ? holder->GetNavmeshFor(kind) : std::vector<navMeshForScene>{};
}

void CineDirectorController::ReloadCineNavs() {
    ClearCineNavs();
    LoadCineNavs(cinematicToPlay);
}

// Returns whether there is something to play. The director's timeline is replaced in either case,
// by null if the holder or the composition is missing, so an earlier one cannot be played by
// mistake.
bool CineDirectorController::OnCinematicCompositionChanged() {
    const Ref<CinematicsHolder> holder = GetCinematicsHolder();
    const bool hasBoth = holder && CurrentCinematicComposition();
    const Ref<Timeline> timeline = hasBoth ? holder->GetTimelineAssetFor(cinematicToPlay) : nullptr;
    Director()->SetTimeline(timeline);
    // A level that has only an intro, or an empty timeline, has nothing to wait for.
    return timeline && timeline->Duration() > 0;
}

Ref<CineBlackBarManager> CineDirectorController::GetBlackBarManager() {
    if (!_blackBarManager) {
        _blackBarManager = FindOfType<CineBlackBarManager>(Search::All);
    }
    return _blackBarManager;
}

void CineDirectorController::OnCinematicRequested(eCinematicToPlay kind) {
    SetCinematicToPlay(kind);
    // The story is ruled out first, so that no timeline is looked up for it.
    if (kind != eCinematicToPlay::tellstory && OnCinematicCompositionChanged()) {
        StartRoutine(SetupAndPlay());
        return;
    }
    AnswerNothingToPlay(kind);
    Director()->SetTimeline(nullptr);
}

// Stands in for the end of a cinematic that never began, so that whoever waits for it can go on.
// It goes by the requested kind, since `playedCinematic` is only set during set-up, and it does
// not mark the level as seen.
void CineDirectorController::AnswerNothingToPlay(eCinematicToPlay kind) {
    EventHolder& events = GameEventSystem::Events();
    events.requestCloseLoadingScreen.Invoke();
    if (kind == eCinematicToPlay::intro) {
        events.introFinished.Invoke();
    } else if (kind == eCinematicToPlay::outro) {
        // The event for one level needs its number, so it is left out without a level;
        // `outroFinished` is sent regardless.
        if (const Ref<Level> current = LevelScheduler::CurrentLevel()) {
            events.onOutroFinishedInLevel.Invoke(current->levelNumber);
        }
        events.outroFinished.Invoke();
    } else if (kind == eCinematicToPlay::tellstory) {
        LogError("A story is told by its objective, not by the cinematic director");
    }
}

void CineDirectorController::OnClearLevel() {
    StopAllRoutines();
    // A routine stopped between its set-up and its play still holds the game's pause and the screen.
    timePause.Release();
    SetKeepAwake(false);
    DestroyDirector();
}

// Passes on changes only, so both the end of a cinematic and the clearing of the level may switch
// it off.
void CineDirectorController::SetKeepAwake(bool awake) {
    if (keepsScreenAwake != awake) {
        keepsScreenAwake = awake;
        Device::SetKeepAwake(awake);
    }
}

// Hides the loading of scenes, which `LoadEverything` does for an outro only. If the composition
// names no scenes there is nothing to hide, and it returns without opening the screen.
Routine CineDirectorController::OpenLoadingScreenForOutro() {
    const ::CinematicComposition* composition = CurrentCinematicComposition();
    if (!composition || composition->sceneComposition.IsEmpty()) {
        co_return;
    }
    PopupManager::ToggleLoadingThingy(IsGameIntro(LevelScheduler::CurrentLevel()));
    // Without a loading canvas the request is answered inside the call, so the wait must listen first.
    WaitForEvent opened(GameEventSystem::Events().loadingScreenOpened, this);
    GameEventSystem::Events().requestOpenLoadingScreenImmediate.Invoke();
    co_await opened;
}

// Counts on `cinematicToPlay` staying the same until it ends: the scenes to unload are looked up
// by it again after the play.
Routine CineDirectorController::SetupAndPlay() {
    ClearCineNavs();
    switch (cinematicToPlay) {
        case eCinematicToPlay::intro:
            break;
        case eCinematicToPlay::outro:
            co_await OpenLoadingScreenForOutro();
            break;
        case eCinematicToPlay::none:
            LogError("Playing no cinematic, whut?");
            GameEventSystem::Events().requestCloseLoadingScreen.Invoke();
            co_return;
        default:
            LogError("A story is told by its objective, not by the cinematic director");
            co_return;
    }
    co_await LoadEverything();
    // `LoadEverything` catches its own errors and leaves this flag. C++ allows no `co_await` in a
    // catch block, so the unloading, which has to wait, is done here.
    if (setupFailed) {
        RecoverFromFailure();
        // A set that came before the failure goes too, and only then does the level hear of the end.
        co_await UnloadScenesForCurrentCinematic();
        SendCinematicFinishedEvent();
        co_return;
    }
    const Ref<TimelineDirector> director = Director();
    // A timeline that ends within its first frame is over before it reaches the mark.
    co_await Until([&] {
        return director->Time() >= kStartedPlaying ||
               director->GetState() == TimelineDirector::State::Stopped;
    });
    // A skip counts only once the timeline is running.
    skipped = false;
    // The review tools fill the notes with `CinematicCommentsManager::Play`; the game only shows them.
    while (director->Time() < director->Duration() && director->Time() > 0 && !skipped) {
        CinematicCommentsManager::Tick(director);
        co_await NextFrame();
    }
    CinematicCommentsManager::Stop();
    BalloonManager::ClearAllBalloons();
    // Bars are taken back only if this cinematic put them up.
    if (barsShown && GetBlackBarManager()) {
        GetBlackBarManager()->SetBarSize(0);
    }
    barsShown = false;
    co_await UnloadScenesForCurrentCinematic();
    // A walkway of the scene must not stay under the floor paths of the shift that follows.
    ClearCineNavs();
    co_await Seconds(kSettleAfterUnload);
    // Also lets `StandStillForSavesNotice` finish, as that runs until the director has stopped.
    director->Stop();
    SendCinematicFinishedEvent();
}

// Sets the scene under a pause and a loading screen, then starts the timeline. An exception from
// any step, even a late one, is logged and turned into `setupFailed`, which the caller must check
// before it waits for the timeline.
Routine CineDirectorController::LoadEverything() {
    setupFailed = false;
    try {
        skipped = false;
        // Held across several waits. It is released just before the play, by `RecoverFromFailure`
        // if a step throws, or by `OnClearLevel` if the routine is stopped; a new way out has to
        // release it too.
        timePause.Take();
        ClearLoadedCharacters();
        BalloonManager::ClearAllBalloons();
        const Ref<CinematicsHolder> holder = GetCinematicsHolder();
        // The holder is not tested, because a request only gets this far if
        // `OnCinematicCompositionChanged` found one.
        for (const Ref<SceneObject>& character : holder->GetCharactersFor(cinematicToPlay)) {
            LoadCharacter(character, true);
        }
        if (cinematicToPlay == eCinematicToPlay::outro) {
            co_await CurrentCinematicComposition()->sceneComposition.LoadAdditional();
        }
        co_await NextFrame();
        // Trimming comes before the walkways are loaded and the tracks bound, so that neither is
        // set up with objects about to be destroyed.
        CleanSubLocations();
        SpreadLocations();
        LoadCineNavs(cinematicToPlay);
        RebindTracks();
        GameEventSystem::Events().cinematicLoaded.Invoke(cinematicToPlay == eCinematicToPlay::intro);
        if (holder->NeedsBlackBars(cinematicToPlay)) {
            // Scenes without bars play the cinematic full screen.
            if (const Ref<CineBlackBarManager> bars = GetBlackBarManager()) {
                bars->ApplyBarsIfNecessary();
                barsShown = true;
            }
        }
        playedCinematic = cinematicToPlay;
        SetKeepAwake(true);
        // Rewound while the pause still holds; only after the end of the frame do the pause go and
        // the timeline start, one right after the other.
        Director()->SetTime(0);
        co_await EndOfFrame();
        timePause.Release();
        Director()->Play();
        StartRoutine(StandStillForSavesNotice());
        EventHolder& events = GameEventSystem::Events();
        (cinematicToPlay == eCinematicToPlay::intro ? events.introStarted : events.outroStarted).Invoke();
        // Asked for only after the play has begun, so that the set-up stays hidden.
        events.requestCloseLoadingScreen.Invoke();
    } catch (const std::exception& error) {
        LogError(std::string("The cinematic could not be set up: ") + error.what());
        setupFailed = true;
    }
}

// Called once a frame. `waitsForSavesNotice` marks a pause as its own: if the director was already
// paused when the notice appeared, the flag stays false and closing the notice resumes nothing. If
// the director was stopped in the meantime, the flag is dropped without a resume.
void CineDirectorController::WaitForSavesNotice() {
    const Ref<TimelineDirector> director = Director();
    if (SavesNotice::IsShowing()) {
        // Only once its first frame has set the scene, which then stands behind the dialog as it begins.
        if (director->GetState() == TimelineDirector::State::Playing && director->Time() > 0) {
            director->Pause();
            waitsForSavesNotice = true;
        }
    } else if (std::exchange(waitsForSavesNotice, false) &&
               director->GetState() == TimelineDirector::State::Paused) {
        director->Resume();
    }
}

// Has to be started after `Play`, since a director that is still stopped would end the loop after
// one frame. The flag is cleared at the end, so that no pending resume reaches the next cinematic.
Routine CineDirectorController::StandStillForSavesNotice() {
    do {
        co_await NextFrame();
        WaitForSavesNotice();
    } while (Director()->GetState() != TimelineDirector::State::Stopped);
    waitsForSavesNotice = false;
}

// Makes up for the steps that the failure cut off: the pause is released and the loading screen
// closed, which otherwise happen at the end of the set-up.
void CineDirectorController::RecoverFromFailure() {
    timePause.Release();
    // If the failure came before the kind was noted, it is filled in here; with `none`,
    // `SendCinematicFinishedEvent` would send no event and the level would go on waiting.
    if (playedCinematic == eCinematicToPlay::none) {
        playedCinematic = cinematicToPlay;
    }
    Director()->Stop();
    DestroyLoadedCharacters();
    GameEventSystem::Events().requestCloseLoadingScreen.Invoke();
}

// Strips the objects that belong to play from the composition's loaded scenes, so that they do not
// act during the cinematic. Scenes that are not loaded are passed over.
void CineDirectorController::CleanSubLocations() {
    const ::CinematicComposition* composition = CurrentCinematicComposition();
    if (!composition) {
        return;
    }
    for (const ScenePath& path : composition->sceneComposition.scenePaths) {
        const Ref<Scene> scene = Scenes::Find(path.path);
        for (const Ref<SceneObject>& root :
             scene && scene->IsLoaded() ? scene->Roots() : std::vector<Ref<SceneObject>>{}) {
            std::string upper = root->Name();
            // The parameter is an `unsigned char` because `std::toupper` is undefined for negative
            // values, which a plain `char` beyond ASCII may have.
            std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return std::toupper(c); });
            // Matches the two letters anywhere and in either case: "Shop_ld" becomes "SHOP_LD" and
            // is cleaned, while "Shop" is left alone.
            if (upper.find("LD") == std::string::npos) {
                continue;
            }
            for (const std::string& name : LDObjectsToDestroy) {
                if (const Ref<Transform> child = root->GetTransform()->FindChild(name)) {
                    // Destroyed at once rather than later, as `SpreadLocations` follows without a
                    // wait.
                    DestroyNow(child->Owner());
                }
            }
            // Here only the component goes, not its object; the checkout below is merely disabled.
            if (const Ref<CustomerSpawner> spawner = root->Find<CustomerSpawner>()) {
                DestroyNow(spawner);
            }
            if (const Ref<CheckoutStation> checkout = root->FindInChildren<CheckoutStation>(Search::All)) {
                checkout->SetEnabled(false);
            }
        }
    }
}

Routine CineDirectorController::UnloadScenesForCurrentCinematic() {
    DestroyLoadedCharacters();
    const ::CinematicComposition* composition = CurrentCinematicComposition();
    if (!composition) {
        co_return;
    }
    // A copy, because the composition lies inside the level, and the level might change or go
    // while this waits for a scene to unload.
    const std::vector<ScenePath> paths = composition->sceneComposition.scenePaths;
    for (const ScenePath& path : paths) {
        const Ref<Scene> scene = Scenes::Find(path.path);
        // After a failed set-up some scenes may never have been loaded, and those are skipped.
        if (scene && scene->IsLoaded()) {
            co_await *Scenes::Unload(scene);
        }
    }
}

// Goes by `playedCinematic`, so it also serves a failed set-up once `RecoverFromFailure` has
// filled that in. Intros and outros are noted in separate lists of seen levels, and only for
// levels that allow skipping after the first time.
void CineDirectorController::SendCinematicFinishedEvent() {
    EventHolder& events = GameEventSystem::Events();
    if (playedCinematic == eCinematicToPlay::outro) {
        if (const Ref<CameraGroup> cameras = FindOfType<CameraGroup>()) {
            cameras->SetMaskColor(Color::Black());
        }
        events.outroFinished.Invoke();
        if (const Ref<Level> current = LevelScheduler::CurrentLevel()) {
            events.onOutroFinishedInLevel.Invoke(current->levelNumber);
            if (current->allowCineSkip == Level::AllowSkip::AfterFirstTime) {
                SeenCineLevels::AddToSeenList(current->levelNumber);
            }
        }
    } else if (playedCinematic == eCinematicToPlay::intro) {
        events.introFinished.Invoke();
        const Ref<Level> current = LevelScheduler::CurrentLevel();
        if (current && current->allowCineSkip == Level::AllowSkip::AfterFirstTime) {
            SeenCineLevels::AddToSeenIntros(current->levelNumber);
        }
    }
    // Reset after the events, so that a second call would announce nothing.
    playedCinematic = eCinematicToPlay::none;
    SetKeepAwake(false);
}

// The game's intro is recognised by its level, whatever kind is current, and sends an event of its
// own before the base class skips it. Other intros go straight to the base class, while an outro
// is ended through `skipped`.
void CineDirectorController::SkipCinematic() {
    const Ref<Level> current = LevelScheduler::CurrentLevel();
    if (IsGameIntro(current)) {
        GameEventSystem::Events().gameIntroSkipped.Invoke();
        DirectorController::SkipCinematic();
    } else if (cinematicToPlay == eCinematicToPlay::outro) {
        if (current) {
            GameEventSystem::Events().onOutroFinishedInLevel.Invoke(current->levelNumber);
        }
        GameEventSystem::Events().requestOpenLoadingScreen.Invoke();
        // Nothing is unloaded here: the loop in `SetupAndPlay` sees the flag when it next resumes,
        // and goes through the same ending as a timeline that has played out.
        skipped = true;
    } else {
        DirectorController::SkipCinematic();
    }
}
