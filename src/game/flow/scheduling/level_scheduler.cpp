/*
 * Runs a level from its first step to its end and keeps the level clock. StartRun launches
 * PlayLevel, which awaits the level's steps one after another and then calls Finish. Starting,
 * stopping and finishing each raise runNumber, and a PlayLevel that finds its own number outdated
 * gives up. Events keep track of the current minigame, cinematic and mission, and OnFixedStep
 * decides from these whether level time flows. The static queries go through the singleton and
 * answer null or false when there is no scheduler.
 */
#include "game/flow/scheduling/level_scheduler.h"

#include "engine/ui/ui_dispatcher.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/extensions/string_extensions.h"
#include "framework/services/audio/music_manager.h"
#include "framework/services/debug/cheat_function.h"
#include "framework/services/debug/cheat_messages.h"
#include "framework/services/pointer/pointer_manager.h"
#include "game/characters/character_behaviour.h"
#include "game/floor/score/score_system.h"
#include "game/floor/services/service.h"
#include "game/floor/shop/shop.h"
#include "game/flow/levels/customer_level.h"
#include "game/flow/levels/levels_manifest.h"
#include "game/flow/steps/level_steps.h"
#include "game/flow/steps/level_steps_container.h"
#include "game/frontend/world_map/world_map_ui.h"
#include "game/investigation/minigames/mini_game.h"
#include "platform/pause/pause_manager.h"
#include "platform/ratio/camera_group.h"

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

std::string SwitchLabel(bool skipped) {
    return skipped ? StringExtensions::InColor("(Skip)", kRed) : StringExtensions::InColor("(Show)", kGreen);
}

}  // namespace

void LevelScheduler::Describe(Type<LevelScheduler>& type) {
    AddCheat(type, CheatCategory::Global, "ToggleCinematics", &ToggleCinematics)
        .LabelFrom("SkipCinematicsMenu", &SkipCinematicsMenu);
    AddCheat(type, CheatCategory::Global, "ToggleShop", &ToggleShop).LabelFrom("SkipShopMenu", &SkipShopMenu);
    AddCheat(type, CheatCategory::InGame, "FinishLevelWithAllStars", &FinishLevelWithAllStars);
    AddCheat(type, CheatCategory::InGame, "FinishLevel", &FinishLevel);
    AddCheat(type, CheatCategory::InGame, "Restart", &Restart).LabelFrom("GetCurrentLevel", &GetCurrentLevel);
}
REGISTER_TYPE(LevelScheduler);

void LevelScheduler::OnCreate() {
    Singleton::OnCreate();
    _intLevelTime = 0;
    const auto events = GameEventSystem::Context(this);
    events->levelLoaded.AddListener({this, &LevelScheduler::OnLevelLoaded});
    events->levelReady.AddListener({this, &LevelScheduler::OnLevelReady});
}

void LevelScheduler::OnEnable() {
    const auto events = GameEventSystem::Context(this);
    // Keeps the game itself and not just a flag, because ShouldUpdate needs to know whether it is
    // a challenge.
    events->miniGameStarted.AddListener({this, [this](const Ref<MiniGame>& game) { _isInMinigame = game; }});
    events->miniGameFinished.AddListener({this, [this] { _isInMinigame = nullptr; }});
    for (GameEvent<>* started : {&events->introStarted, &events->outroStarted, &events->tellStoryStarted}) {
        started->AddListener({this, [this] { SetPlayingCineTo(true); }});
    }
    for (GameEvent<>* ended : {&events->introFinished, &events->outroFinished, &events->tellStoryFinished}) {
        ended->AddListener({this, [this] { SetPlayingCineTo(false); }});
    }
    events->levelFailed.AddListener({this, &LevelScheduler::LevelFailed});
    events->onChangeSpeed.AddListener({this, &SetSpeed});
    events->missionStarted.AddListener(
        {this, [this](const Ref<BaseObjective>& objective) { _inMissionObjective = objective; }});
    events->missionFinished.AddListener({this, [this] { _inMissionObjective = nullptr; }});
    // The total is static, so the listener needs no instance; PlayLevel sets it back to zero for
    // each run.
    events->nextClientTimeAdvanced.AddListener({this, [](int gained) { totalGainedTime += gained; }});
}

void LevelScheduler::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void LevelScheduler::OnFixedStep() {
    // The verdict is stored, so FloatLevelDeltaTime answers by the latest fixed step and not by
    // events that came after it.
    _bLevelTimeFlows = ShouldUpdate();
    if (_bLevelTimeFlows) {
        // In single precision: in double, a step of 0.02 s would be cut down to 19 ms.
        SetFloatLevelTime(Time::Delta() * 1000.f + FloatLevelTime());
    }
}

bool LevelScheduler::ShouldUpdate() const {
    // A challenge minigame lets the clock run on; any other minigame stops it.
    const bool heldByMinigame = _isInMinigame && !_isInMinigame->isChallenge;
    return gameStarted && !heldByMinigame && !_isPlayingCine && !_inMissionObjective;
}

float LevelScheduler::FloatLevelDeltaTime(const Ref<CharacterBehaviour>& character) {
    // A mission stops the level clock, but characters that update in missions still move during
    // one. With a delta of 0.02 and a level speed of 2 the result is 0.04; for anyone held still
    // it is 0.
    const bool moves = _bLevelTimeFlows || (character && character->UpdatesInMission() && IsInMission());
    return moves ? Time::Delta() * levelSpeed : 0;
}

Ref<Level> LevelScheduler::CurrentLevel() {
    return Instance() ? instance->currentLevel : nullptr;
}

std::shared_ptr<LevelStep> LevelScheduler::CurrentLevelStep() {
    return Instance() ? instance->currentLevelStep : nullptr;
}

bool LevelScheduler::IsInGamePlay() {
    const std::shared_ptr<LevelStep> step = CurrentLevelStep();
    return step && step->IsGamePlay();
}

bool LevelScheduler::IsInMinigame() {
    return Instance() && instance->_isInMinigame;
}

bool LevelScheduler::IsInMission() {
    return Instance() && instance->_inMissionObjective;
}

bool LevelScheduler::IsPlayingCinematic() {
    return Instance() && instance->_isPlayingCine;
}

void LevelScheduler::SetPlayingCineTo(bool playing) {
    PointerManager::Block(VRAXPointerManager::Cinematic, playing);
    _isPlayingCine = playing;
}

void LevelScheduler::OnLevelLoaded(const Ref<Level>& level) {
    currentLevel = level;
    Service::forbidQuickService = level->forbidQuickServices;
    floatLevelDuration = static_cast<float>(level->GetDuration());
}

// A null skipTo plays the level without asking for a particular step to skip to.
void LevelScheduler::StartRun(const Ref<Level>& level, const TypeInfo* skipTo) {
    // Raised before the routine starts, because PlayLevel reads runNumber as its own number and
    // runs at once up to its first wait. If run 5 finishes within that stretch, Finish has made
    // the number 6, and the handle is stopped instead of kept.
    const int run = ++runNumber;
    const RoutineHandle started = StartRoutine(PlayLevel(level, skipTo));
    // It may have been finished, stopped or replaced before its first wait.
    if (run == runNumber) {
        playRoutine = started;
    } else {
        started.Stop();
    }
}

Routine LevelScheduler::PlayLevel(Ref<Level> level, const TypeInfo* skipTo) {
    const int run = runNumber;
    currentLevel = level;
    WorldMap_UI::SetLastSelectedlevel(level);
    stopped = false;
    totalGainedTime = 0;
    Shop::LoadAndApplyLocationPurchases(level->location()->Name());
    const Ref<LevelStepsContainer> container = level->GetLevelSteps();
    abort = false;
    // A level without a steps container gets an empty list, so the loop is skipped and the level
    // finishes straight away.
    const auto steps = container ? container->CreateStepInstances(this, level, skipTo)
                                 : std::make_shared<LevelStepsContainer::StepInstances>();
    for (const std::shared_ptr<LevelStep>& step : *steps) {
        currentLevelStep = step;
        debugState = engine::Instance::Of(*step).type->Name();
        co_await step->Run(this, level);
        // A routine that is stopped from inside runs on to its next wait.
        if (run != runNumber) {
            co_return;
        }
        // An aborted run leaves without calling Finish, so the level is not finished and the
        // scheduler is not destroyed.
        if (abort) {
            currentLevelStep = nullptr;
            steps->Dispose();
            co_return;
        }
    }
    steps->Dispose();
    Finish();
}

void LevelScheduler::Finish() {
    currentLevelStep = nullptr;
    debugState = "Finished";
    if (currentLevel) {
        currentLevel->Finish();
    }
    // Outdates the current run, so that StartRun does not store a handle to a routine that has
    // already finished.
    ++runNumber;
    playRoutine = nullptr;
    StopAllRoutines();
    Destroy(Owner());
}

Routine LevelScheduler::StartShift(Ref<Level> level) {
    debugState = "Waiting for Bar";
    // Nothing below happens before the end of the frame, so until then gameStarted is not yet set
    // from here and the clock is not started by this routine.
    co_await EndOfFrame();
    gameStarted = true;
    // The clock is reset before startOfShift is raised, so its listeners find the shift at time
    // zero.
    _intLevelTime = 0;
    _bLevelTimeFlows = false;
    GameEventSystem::Events().locationLayoutModified.Invoke();
    GameEventSystem::Events().startOfShift.Invoke(level);
    if (const Ref<PointerManager> pointer = PointerManager::Instance()) {
        pointer->UnBlockAll();
    }
}

void LevelScheduler::SkipTo(const TypeInfo& stepType) {
    if (currentLevel) {
        // Stop comes first so that two runs never overlap as current. When a step itself causes
        // the skip, the old PlayLevel continues after its await, sees the changed number and
        // returns.
        Stop();
        StartRun(currentLevel, &stepType);
    }
}

void LevelScheduler::Stop() {
    stopped = true;
    // Raised before the routine is stopped, as the stop may come from inside a step of that very
    // routine. The handle is cleared from the member at the same time, so it is not stopped twice.
    ++runNumber;
    std::exchange(playRoutine, nullptr).Stop();
}

void LevelScheduler::LevelFailed() {
    // The pause holds while the run is restarted at the end-of-gameplay step.
    PauseManager::SetIsPaused(true);
    SkipTo(TypeOf<EndOfGameplayLevelStep>());
}

void LevelScheduler::StopCurrentLevel() {
    const Ref<LevelScheduler> scheduler = Instance();
    if (!scheduler) {
        return;
    }
    EventHolder& events = GameEventSystem::Events();
    // The loading screen is requested and the mask turned black before anything is torn down. The
    // run is stopped next, so that no step reacts to the clearing, and levelLeft is raised last,
    // when the rest is done.
    events.requestOpenLoadingScreen.Invoke();
    if (const auto cameras = FindOfType<CameraGroup>()) {
        cameras->SetMaskColor(Color::Black());
    }
    scheduler->Stop();
    PauseManager::SetIsPaused(false);
    for (const Ref<UiDispatcher>& dispatcher : FindAllOfType<UiDispatcher>()) {
        dispatcher->SetEnabled(true);
    }
    events.onClearLevel.Invoke();
    if (const Ref<MusicManager> music = MusicManager::Instance()) {
        music->Stop(true);
    }
    events.levelLeft.Invoke();
}

void LevelScheduler::RestartLevel() {
    LevelsManifest::StartLevel(CurrentLevel());
}

void LevelScheduler::FinishLevelWithAllStars() {
    constexpr int kPointsToSpare = 100;
    if (const auto level = CurrentLevel().As<CustomerLevel>()) {
        // Index count - 1 is the last star. If that star needs 3000 points, 3100 are added on top
        // of the present score. A level that is not a CustomerLevel just finishes.
        ScoreSystem::Instance()->IncreaseScore(level->GetStarsScore(level->GetStarsCount() - 1) +
                                               kPointsToSpare);
    }
    FinishLevel();
}

void LevelScheduler::FinishLevel() {
    if (!Instance()) {
        return;
    }
    // The customers go before the skip, so that the end-of-gameplay step is not started with them
    // still in play.
    for (const Ref<Component>& customer : FindAllOfType(TypeOf<Customer>())) {
        Destroy(customer->Owner());
    }
    instance->SkipTo(TypeOf<EndOfGameplayLevelStep>());
}

void LevelScheduler::Restart() {
    if (const Ref<Level> level = CurrentLevel()) {
        CheatMessages::Append(StringExtensions::InColor("Restart " + level->Name(), kBlue));
        RestartLevel();
    } else if (Exists()) {
        // Reports the missing level only if a scheduler exists; without one the cheat does
        // nothing.
        CheatMessages::Append(StringExtensions::InColor("No level started", kRed));
    }
}

std::string LevelScheduler::SkipCinematicsMenu() {
    // The suffix shows the present setting, not what a click would do: red (Skip) while cinematics
    // are skipped, green (Show) otherwise.
    return (ldSkipCinematics ? "Toggle Cinematics" : "Toggle Intro") + SwitchLabel(ldSkipCinematics);
}

std::string LevelScheduler::SkipShopMenu() {
    return "Toggle Shop" + SwitchLabel(skipShop);
}

std::string LevelScheduler::GetCurrentLevel() {
    const Ref<Level> level = CurrentLevel();
    return level ? Format("Restart ({})", level->Name()) : StringExtensions::InColor("(no level)", kRed);
}
