/*
 * Keeps the chosen difficulty as a saved preset name and turns it into a shared object on demand.
 * Current compares the cached object's name with the saved one, and looks the name up in
 * GameParameters when they differ. SetCurrent replaces both and then tells the listeners.
 */
#include "game/flow/parameters/game_difficulty.h"

#include "framework/core/events/game_event_system.h"
#include "framework/core/saves/saved_values.h"
#include "framework/services/debug/cheat_function.h"
#include "framework/services/debug/cheat_messages.h"
#include "game/flow/parameters/game_parameters.h"

namespace {

PlayerData::ProfileString currentDifficultyName("DIFFICULTY", "medium");
std::shared_ptr<GameDifficulty> cachedDifficulty;

// Null entries are skipped, and of two presets with one name the later wins, since the loop runs
// on. The fallback sets just its two texts, so its multipliers stay at 1.
std::shared_ptr<GameDifficulty> PresetNamed(const std::string& name) {
    std::shared_ptr<GameDifficulty> found;
    for (const std::shared_ptr<GameDifficulty>& preset : GameParameters::Instance()->difficultyLevels) {
        if (preset && preset->internalName == name) {
            found = preset;
        }
    }
    return found ? found : std::make_shared<GameDifficulty>(GameDifficulty{"default", "DEFAULT"});
}

}  // namespace

void GameDifficulty::Describe(Type<GameDifficulty>& type) {
    type.Field("internalName", &GameDifficulty::internalName);
    type.Field("displayName", &GameDifficulty::displayName);
    type.Field("levelsDurationMultiplier", &GameDifficulty::levelsDurationMultiplier);
    type.Field("scoreForStarsMultiplier", &GameDifficulty::scoreForStarsMultiplier);
    type.Field("minigamesDuration", &GameDifficulty::minigamesDuration);
    AddCheat(type, CheatCategory::Global, "ShowCurrentDifficulty", &ShowCurrentDifficulty);
}
REGISTER_TYPE(GameDifficulty);

std::shared_ptr<GameDifficulty> GameDifficulty::Current() {
    const std::string name = currentDifficultyName.Value();
    // Comparing names, and not just testing for null, lets the cache follow a saved name that
    // changed without SetCurrent, as when another profile is in use.
    if (!cachedDifficulty || cachedDifficulty->internalName != name) {
        cachedDifficulty = PresetNamed(name);
    }
    return cachedDifficulty;
}

void GameDifficulty::SetCurrent(std::shared_ptr<GameDifficulty> value) {
    cachedDifficulty = value;
    currentDifficultyName.SetValue(value ? value->internalName : "");
    // Comes after the cache and the saved name are set, so a listener that calls Current gets the
    // preset just chosen.
    GameEventSystem::Events().onDifficultySet.Invoke(value);
    LogInfo("Difficulty set to " + currentDifficultyName.Value());
}

void GameDifficulty::ShowCurrentDifficulty() {
    CheatMessages::Display("Current difficulty set to " + Current()->internalName);
}
