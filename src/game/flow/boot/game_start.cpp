/*
 * Boots the game and later starts locations on request. OnCreate sets up the process and
 * subscribes to the loading screen; Init repairs the profile records, makes a first profile if
 * there is none, clears level results found on a first launch, and then chooses the first content.
 * Requests take two steps: StartLevel stores the target and asks for the loading screen, and
 * OnLoadingScreenOpened starts what was stored. The tester check runs as a routine of its own, so
 * the first content does not wait for it to finish.
 */
#include "game/flow/boot/game_start.h"

#include "engine/data/describe.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/device/remote_settings.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/saves/saved_values.h"
#include "framework/services/debug/cheat_manager.h"
#include "framework/services/debug/log_viewer.h"
#include "framework/services/debug/remote_cheaters_manager.h"
#include "framework/services/windows/popup_manager.h"
#include "game/floor/score/score_system.h"
#include "game/flow/levels/level.h"
#include "game/flow/levels/levels_manifest.h"
#include "game/flow/parameters/game_parameters.h"

namespace {

constexpr const char* kNothingToStart =
    "GameStart doesn't know what to start. Please set Main Menu, WorldMap or FirstGameplay level in levels "
    "manifest";
/// Scaled seconds.
constexpr float kTesterListPatience = 10;
constexpr float kTesterListPoll = 0.5f;

// The order of preference is main menu, world map, first gameplay level, and the first one set in
// the manifest wins.
void StartForReturningPlayer(const LevelsManifest& manifest) {
    if (manifest.mainMenuLocation) {
        manifest.LoadMainMenuLocation();
    } else if (manifest.worldMapLocation) {
        manifest.StartWorldMapLocation();
    } else if (manifest.firstGameplayLevel) {
        LevelsManifest::StartLevel(manifest.firstGameplayLevel);
    } else {
        LogError(kNothingToStart);
    }
}

void ClearRestoredResults(const std::vector<Ref<Level>>& levels) {
    LogInfo(
        Format("[GameStart] Clearing {} iCloud-restored level results to ensure clean start", levels.size()));
    std::ranges::for_each(levels, ScoreSystem::ClearLevelData);
    ScoreSystem::RecalculateTotalStars();
    LogInfo(Format("[GameStart] Successfully cleared {} iCloud-restored level results", levels.size()));
}

/// False if it has a result already.
bool Unlock(const Ref<Level>& level, const Location& location) {
    // An existing result is kept, so a level that was really played is not overwritten by a bare
    // unlock.
    if (ScoreSystem::HasLevelResult(level)) {
        LogInfo("[GameStart] Level " + level->Name() + " already unlocked, skipping");
        return false;
    }
    ScoreSystem::SaveLevelResult(level, {.unlockDisplay = true});
    LogInfo("[GameStart] Unlocked level: " + level->Name() + " in " + location.Name());
    return true;
}

/// The profiles themselves are the truth: with a lost count, the first one would be replaced by a new one.
void MendProfileRecords() {
    std::vector<int> profiles;
    for (int index = 0; index < PlayerData::kProfileSlots; ++index) {
        if (PlayerData::HasProfile(index)) {
            profiles.push_back(index);
        }
    }
    // With profiles in slots 0 and 2 and a saved count of 1, the count becomes 2; a selection of 1
    // would then move to slot 0.
    if (PlayerData::ProfilesCount() != std::ssize(profiles)) {
        LogWarning("The saved count of profiles is wrong, and has been mended");
        PlayerData::SetProfilesCount(static_cast<int>(profiles.size()));
    }
    // With no profiles at all the selection is left alone, as there is no slot to point it at.
    if (!profiles.empty() && std::ranges::count(profiles, PlayerData::CurrentProfileIndex()) == 0) {
        LogWarning("The selected profile does not exist, so the first one is selected");
        PlayerData::SetCurrentProfileIndex(profiles.front());
    }
}

}  // namespace

void GameStart::Describe(Type<GameStart>& type) {
    type.Field("reporterTemplate", &GameStart::reporterTemplate);
}
REGISTER_TYPE(GameStart);

Ref<Level> GameStart::FirstGameplayLevel() {
    return LevelsManifest::Instance()->firstGameplayLevel;
}

void GameStart::OnCreate() {
    AutoSingleton::OnCreate();
    MakeKeptAcrossSceneLoads(Owner());
    CheatManager::Instance()->SetShow(false);
    RemoteSettings::ForceUpdate();
    if (CheatManager::CanCheat() && !FindOfType<LogViewer>() && reporterTemplate) {
        Instantiate(reporterTemplate);
    }
    // Has to be in place before a start is requested, because the handler is what starts the
    // stored location.
    GameEventSystem::Context(this)->loadingScreenOpened.AddListener(
        {this, &GameStart::OnLoadingScreenOpened});
    GameParameters::Instance()->InstantiateRequiredSceneObjects();
}

Routine GameStart::Init() {
    co_await NextFrame();
    MendProfileRecords();
    if (PlayerData::ProfilesCount() == 0) {
        PlayerData::CreateProfile(0, GameParameters::Instance()->DefaultProfileName());
    }
    DetectAndClearRestoredLevelData();
    StartRoutine(CheckRemoteCheaters());
    StartFirstContent();
    Device::SetKeepAwake(false);
}

void GameStart::StartFirstContent() {
    const Ref<LevelsManifest> manifest = LevelsManifest::Instance();
    // Either key marks a returning player. PlayGameIntro saves only the started key, so someone
    // who quits during the intro is not sent into it again at the next launch.
    if (PlayerData::HasKey(STARTED_INTRO_KEY) || PlayerData::HasKey(PLAYED_INTRO_KEY)) {
        StartForReturningPlayer(*manifest);
    } else if (manifest->introLevel) {
        PlayGameIntro("launch");
    } else if (manifest->firstGameplayLevel) {
        LevelsManifest::StartLevel(manifest->firstGameplayLevel);
        // There is no intro on this branch, so both keys are saved here; without them the next
        // launch would not take the player for a returning one.
        PlayerData::SaveInt(STARTED_INTRO_KEY, 1);
        PlayerData::SaveInt(PLAYED_INTRO_KEY, 1);
    } else if (manifest->mainMenuLocation) {
        manifest->LoadMainMenuLocation();
    } else {
        LogError(kNothingToStart);
    }
}

void GameStart::DetectAndClearRestoredLevelData() {
    SavedBool completed(FIRST_LAUNCH_COMPLETED_KEY, false);
    // A damaged flag was set all the same, and taking it for a first launch would clear every result.
    if (Preferences::Show(FIRST_LAUNCH_COMPLETED_KEY).value_or("0") != "0") {
        // Rewrites a damaged flag in readable form, so that Value() below returns true.
        completed.SetValue(true);
    }
    if (completed.Value()) {
        LogInfo("[GameStart] Not first launch - preserving existing level data");
        return;
    }
    LogInfo("[GameStart] First launch detected - checking for iCloud-restored level data");
    const std::vector<Ref<Level>> levels = LevelsManifest::Instance()->AllLevels();
    std::vector<Ref<Level>> restored;
    std::ranges::copy_if(levels, std::back_inserter(restored), ScoreSystem::HasLevelResult);
    LogInfo(Format("[GameStart] Found {} levels with data out of {} total levels", restored.size(),
                   levels.size()));
    if (restored.empty()) {
        LogInfo("[GameStart] No iCloud-restored level data found - clean first launch");
    } else {
        ClearRestoredResults(restored);
    }
    // Set last, and also when nothing was found: if clearing is cut short, the next launch repeats
    // it, and once this is set, results earned by playing are kept.
    completed.SetValue(true);
    LogInfo("[GameStart] First launch processing complete - flag set");
}

Routine GameStart::CheckRemoteCheaters() {
    const Ref<RemoteCheatersManager> testers = RemoteCheatersManager::Instance();
    // Polls at most 20 times (10 / 0.5). After that the question is asked anyway, with whatever
    // the manager knows by then.
    for (float waited = 0; !testers->IsInitialized() && waited < kTesterListPatience;
         waited += kTesterListPoll) {
        co_await Seconds(kTesterListPoll);
    }
    if (testers->IsRemoteCheater()) {
        LogInfo("[GameStart] Remote cheater detected! Unlocking all levels...");
        UnlockAllLevelsForRemoteCheater();
    }
}

void GameStart::UnlockAllLevelsForRemoteCheater() {
    LogInfo("[GameStart] Starting remote cheater level unlock process...");
    PlayerData::SaveInt(PLAYED_INTRO_KEY, 1);
    PlayerData::SaveInt(STARTED_INTRO_KEY, 1);
    int unlocked = 0;
    int alreadyUnlocked = 0;
    for (const Ref<Location>& location : LevelsManifest::Instance()->locations) {
        if (!location || !location->HasLevels()) {
            continue;
        }
        LogInfo(Format("[GameStart] Processing location: {} with {} levels", location->Name(),
                       location->LevelCount()));
        for (const Ref<Level>& level : location->levelsInLocation) {
            if (level) {
                // The conditional yields the counter itself, so a level raises exactly one of
                // them: 5 levels, 2 of them with results, give 3 unlocked and 2 already unlocked.
                ++(Unlock(level, *location) ? unlocked : alreadyUnlocked);
            }
        }
    }
    ScoreSystem::RecalculateTotalStars();
    LogInfo(Format(
        "[GameStart] Remote cheater unlock complete! Unlocked {} new levels ({} were already unlocked)",
        unlocked, alreadyUnlocked));
}

void GameStart::PlayGameIntro(const std::string& from) {
    PlayerData::SaveInt(STARTED_INTRO_KEY, 1);
    PopupManager::ToggleLoadingThingy(true);
    GameEventSystem::Events().requestOpenLoadingScreen.Invoke();
    LevelsManifest::StartLevel(LevelsManifest::Instance()->introLevel);
    GameEventSystem::Events().gameIntroStarted.Invoke(from);
}

void GameStart::StartLevel(const Ref<Location>& location, int levelIndex) {
    locationToStart = location;
    // Cleared until the new target really starts, so GetStartedLocation returns null while the
    // request waits.
    startedLocation = nullptr;
    startLevelIndex = levelIndex;
    GameEventSystem::Events().requestOpenLoadingScreen.Invoke();
}

void GameStart::OnLoadingScreenOpened() {
    // The event can also fire for a loading screen that no StartLevel call asked for; then nothing
    // is stored and nothing starts.
    if (locationToStart) {
        StartRoutine(startLevelIndex < 0 ? locationToStart->StartLocation()
                                         : locationToStart->StartLevel(startLevelIndex));
        // Emptied after the routine has been made from it, so the next opening does not start the
        // same location again.
        startedLocation = std::exchange(locationToStart, nullptr);
    }
}
