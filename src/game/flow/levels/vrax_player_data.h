#pragma once

#include "game/floor/score/score_system.h"

/// A profile's progress through the levels.
class VRAXPlayerData {
public:
    /// The debug menu's choice of a saved result.
    struct CheatLevelAndResult {
        Ref<Level> level;
        std::optional<LevelResult> result;
    };

    static constexpr const char* kMoneyKey = "PlayerMoney";
    static constexpr const char* kDiamondsKey = "PlayerDiamonds";

    static void Describe(Type<VRAXPlayerData>& type);

    /// The highest level number that was finished with a star.
    static int MaxLevelFinished();
    /// It is only ever raised.
    static void SetMaxLevelFinished(int value);
    static void DeleteProgress(std::shared_ptr<CheatLevelAndResult> aResult);
};
