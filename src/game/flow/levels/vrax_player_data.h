#pragma once

#include "framework/core/prelude.h"

class Level;
class LevelResult;

/// A profile's progress through the levels.
class VRAXPlayerData {
public:
    /// The debug menu's choice of a saved result.
    struct CheatLevelAndResult {
        std::string ToString() const;

        Ref<Level> level;
        std::shared_ptr<LevelResult> result;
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
