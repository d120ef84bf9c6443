/*
 * Opens a minigame's window for a customer and offers the debug commands that launch one. Run
 * announces the opening, clears the challenge score, opens the window from its template and hands
 * over to it, returning before the game is played. The debug menu takes its games from the one
 * list held by MiniGameCheatList, set either when that asset loads or when a scene's reference to
 * it is enabled. Cheat launches go through the same Run, without a customer.
 */
#include "game/investigation/minigames/mini_game.h"

#include "engine/data/describe.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/debug/cheat_function.h"
#include "framework/services/debug/cheat_messages.h"
#include "framework/services/debug/vrax_call_builder.h"
#include "framework/services/pointer/pointer_manager.h"
#include "framework/services/windows/popup_manager.h"
#include "game/floor/luggage/luggage.h"
#include "game/flow/parameters/game_parameters.h"
#include "game/investigation/minigames/mini_game_window.h"

namespace {

/// Every preset of a minigame's window, once each, by name, and none.
std::vector<CheatChoice> LaunchChoices(const Ref<MiniGame>& minigame) {
    std::vector<Ref<MiniGamePreset>> presets;
    if (const Ref<MiniGameWindow>& window = minigame->GetWindow()) {
        for (const MiniGameWindow::LevelPresets& entry : window->GetLevelPresets()) {
            for (const Ref<MiniGamePreset>& preset : entry.presets) {
                // Several level entries can hold the same preset, so one already collected is
                // passed over, as are empty places.
                if (preset && std::ranges::find(presets, preset) == presets.end()) {
                    presets.push_back(preset);
                }
            }
        }
    }
    std::ranges::sort(presets, {}, [](const Ref<MiniGamePreset>& preset) { return preset->Name(); });
    // The first choice carries a null preset, which leaves the choice to the window. It is put in
    // after the sort, so it stays on top whatever the presets are called.
    std::vector<CheatChoice> choices{
        {"<none>", std::make_shared<MiniGameLaunchParams>(MiniGameLaunchParams{minigame, nullptr})}};
    for (const Ref<MiniGamePreset>& preset : presets) {
        choices.push_back(
            {preset->Name(), std::make_shared<MiniGameLaunchParams>(MiniGameLaunchParams{minigame, preset})});
    }
    return choices;
}

std::vector<Ref<MiniGame>> ListedGames() {
    const Ref<MiniGameCheatList> list = MiniGameCheatList::Instance();
    return list ? list->games : std::vector<Ref<MiniGame>>{};
}

// Initialising this constant is what registers both lists. The choices are given as functions, so
// MiniGameCheatList is read when they are called and need not be loaded yet. The second list is
// added only if the first call returns true.
const bool listed =
    VRAXCallBuilder::AddList<Ref<MiniGame>>(
        {.choices = [] { return CheatChoice::Named(ListedGames()); }, .emptyMessage = "No minigame list"}) &&
    VRAXCallBuilder::AddList<std::shared_ptr<MiniGameLaunchParams>>(
        {.choices =
             [] {
                 std::vector<CheatChoice> groups;
                 for (const Ref<MiniGame>& game : ListedGames()) {
                     if (game) {
                         groups.push_back({.label = game->Name(), .members = LaunchChoices(game)});
                     }
                 }
                 return groups;
             },
         .emptyMessage = "No minigame list"});

Ref<MiniGameWindow> RunningWindow() {
    for (const Ref<MiniGameWindow>& window : FindAllOfType<MiniGameWindow>()) {
        if (window->IsShown()) {
            return window;
        }
    }
    return {};
}

}  // namespace

void MiniGame::Describe(Type<MiniGame>& type) {
    type.Field("window", &MiniGame::window);
    AddCheat(type, CheatCategory::InGame, "CheatLaunchMiniGame", &CheatLaunchMiniGame, {"params"});
    AddCheat(type, CheatCategory::InGame, "CheatLaunchMinigameWithParams", &CheatLaunchMinigameWithParams,
             {"params"});
    AddCheat(type, CheatCategory::Data, "ResetMinigameTutorial", &ResetMinigameTutorial, {"minigame"})
        .KeepMenuOpen();
    AddCheat(type, CheatCategory::InGame, "LuggageMinigame", &LuggageMinigame, {"minigame", "luggage"});
}
REGISTER_TYPE(MiniGame);

void MiniGame::Run(const Ref<Customer>& customer, bool challenge, const Ref<MiniGamePreset>& preset,
                   const OnRun& onRun) {
    if (!window) {
        LogError(Name() + " has no window to open");
        return;
    }
    // The window comes when Kessa arrives, often under a finger that is tapping the floor: that tap still
    // counts, and its release will not reach the game.
    PointerManager::EndPressNow();
    // Sent before the window exists, so a failed opening has to send miniGameClosed below, or
    // listeners that prepared for a game would go on waiting for its end.
    GameEventSystem::Events().aboutToOpenMinigame.Invoke(this);
    isChallenge = challenge;
    // The last challenge's hearts are cleared even for an ordinary run, while finalScore keeps its
    // value here.
    SetChallengeScore(0);
    const Ref<MiniGameWindow> opened = PopupManager::PopWindow(window, true);
    if (!opened) {
        LogError("Could not open the window of " + Name());
        GameEventSystem::Events().miniGameClosed.Invoke(this);
        return;
    }
    opened->InitMiniGameWindow(this, customer, preset);
    if (onRun) {
        onRun(opened);
    }
}

void MiniGame::PlayFor(const Ref<Customer>& customer) {
    Run(customer, false);
}

int MiniGame::GetMaxMoodGain() const {
    return GameParameters::Instance()->maxMoodGainForMiniGame;
}

// Built at first use, since the key comes from Name(): a game named Lock reads TUTORIAL_Lock. The
// key is then fixed for this object, and an asset that has been renamed looks up a different saved
// flag when next loaded.
PlayerData::ProfileBool& MiniGame::LoadTutorialBoolean() {
    if (!_tutorial) {
        _tutorial.emplace(TutorialKey(), true);
    }
    return *_tutorial;
}

bool MiniGame::Tutorial() {
    return LoadTutorialBoolean().Value();
}

void MiniGame::SetTutorial(bool value) {
    LoadTutorialBoolean().SetValue(value);
}

void MiniGame::CheatLaunchMiniGame(std::shared_ptr<MiniGameLaunchParams> params) {
    if (!params || !params->minigame) {
        return;
    }
    if (const Ref<MiniGameWindow> running = RunningWindow()) {
        LogError(Format("Can't start {}, {} is already running", params->minigame->Name(),
                        running->GetOwner() ? running->GetOwner()->Name() : running->Name()));
        return;
    }
    params->minigame->Run(nullptr, false, params->preset);
}

void MiniGame::CheatLaunchMinigameWithParams(std::shared_ptr<MiniGameLaunchParams> params) {
    CheatLaunchMiniGame(std::move(params));
}

void MiniGame::ResetMinigameTutorial(Ref<MiniGame> minigame) {
    if (minigame) {
        // True is the state of a tutorial still to be shown, so setting it brings the tutorial
        // back.
        minigame->SetTutorial(true);
    }
}

void MiniGame::LuggageMinigame(Ref<MiniGame> minigame, Ref<Luggage> /*luggage*/) {
    if (!minigame) {
        return;
    }
    // No window of this game takes a forced luggage. Asking before anything opens keeps the pause and the
    // level clock free: nothing would ever tell them that the window closed.
    CheatMessages::Display("Game " + minigame->Name() + " has no cheat luggage");
}

void MiniGameCheatList::Describe(Type<MiniGameCheatList>& type) {
    type.Field("games", &MiniGameCheatList::games);
}
REGISTER_TYPE(MiniGameCheatList);

void MiniGameCheatList::OnLoaded() {
    // The last writer wins: a list loaded later replaces this one, and so does a
    // MiniGameCheatListReference enabled later.
    instance = this;
}

void MiniGameCheatListReference::Describe(Type<MiniGameCheatListReference>& type) {
    type.Field("miniGameList", &MiniGameCheatListReference::miniGameList);
}
REGISTER_TYPE(MiniGameCheatListReference);

void MiniGameCheatListReference::OnEnable() {
    // A reference with no list leaves the one already set in place.
    if (miniGameList) {
        MiniGameCheatList::instance = miniGameList;
    }
}
