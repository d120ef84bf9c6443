#pragma once

#include "framework/core/prelude.h"

/// Fixes one play-through of a minigame: its difficulty, its countdown and the time left that each heart
/// asks for. Each minigame derives its own kind, which adds the puzzle.
class MiniGamePreset : public Asset {
public:
    enum class eMiniGameDifficulty { easy, medium, hard };

    static void Describe(Type<MiniGamePreset>& type);

    /// Milliseconds, scaled by the current difficulty and truncated.
    int GetGameDuration() const;
    int RawGameDuration() const { return _gameDuration; }

    eMiniGameDifficulty difficulty = eMiniGameDifficulty::easy;
    std::vector<int> heartsTimes;  ///< Milliseconds of time left, one for each heart.
    bool isTutorial = false;       ///< A run started with it explicitly is a tutorial run.

protected:
    int _gameDuration = 5000;  ///< Milliseconds, before the difficulty's factor.
};
