#pragma once

#include "framework/core/prelude.h"

/// One of the game parameters' difficulty presets. The choice is saved for each profile.
class GameDifficulty {
public:
    static void Describe(Type<GameDifficulty>& type);

    /// Never null: without a preset of the saved name, it is one that scales nothing.
    static std::shared_ptr<GameDifficulty> Current();
    static void SetCurrent(std::shared_ptr<GameDifficulty> value);
    static void ShowCurrentDifficulty();

    std::string ToString() const { return internalName; }

    std::string internalName;
    std::string displayName;  ///< A text key.
    float levelsDurationMultiplier = 1;
    float scoreForStarsMultiplier = 1;
    float minigamesDuration = 1;
};
