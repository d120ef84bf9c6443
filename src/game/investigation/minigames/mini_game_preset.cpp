/*
 * Describes a preset's fields to the data system and scales its countdown by the current
 * difficulty.
 */
#include "game/investigation/minigames/mini_game_preset.h"

#include "engine/data/describe.h"
#include "game/flow/parameters/game_difficulty.h"

REGISTER_ENUM(MiniGamePreset::eMiniGameDifficulty, easy, medium, hard);

void MiniGamePreset::Describe(Type<MiniGamePreset>& type) {
    type.Field("difficulty", &MiniGamePreset::difficulty);
    type.Field("_gameDuration", &MiniGamePreset::_gameDuration);
    type.Field("heartsTimes", &MiniGamePreset::heartsTimes);
    type.Field("isTutorial", &MiniGamePreset::isTutorial);
}
REGISTER_TYPE(MiniGamePreset);

int MiniGamePreset::GetGameDuration() const {
    const std::shared_ptr<GameDifficulty> current = GameDifficulty::Current();
    // Without a current difficulty the raw duration stands. With a factor of 1.5, the default 5000
    // becomes 7500 milliseconds.
    const float factor = current ? current->minigamesDuration : 1.f;
    return static_cast<int>(static_cast<float>(_gameDuration) * factor);
}
