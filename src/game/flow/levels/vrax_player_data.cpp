/*
 * Keeps the highest finished level as a profile value that starts at 0, and offers a cheat that
 * clears the score data of one level.
 */
#include "game/flow/levels/vrax_player_data.h"

#include "framework/core/saves/saved_values.h"
#include "framework/services/debug/cheat_function.h"
#include "game/flow/levels/level.h"

namespace {

PlayerData::ProfileInt maxLevelFinished("MaxLevelFinished", 0);

}  // namespace

void VRAXPlayerData::Describe(Type<VRAXPlayerData>& type) {
    AddCheat(type, CheatCategory::Data, "DeleteProgress", &DeleteProgress, {"aResult"});
}
REGISTER_TYPE(VRAXPlayerData);

int VRAXPlayerData::MaxLevelFinished() {
    return maxLevelFinished.Value();
}

void VRAXPlayerData::SetMaxLevelFinished(int value) {
    // The stored value can only rise: with 5 stored, 3 and 5 are ignored and 7 is written.
    if (value > MaxLevelFinished()) {
        maxLevelFinished.SetValue(value);
    }
}

void VRAXPlayerData::DeleteProgress(std::shared_ptr<CheatLevelAndResult> aResult) {
    ScoreSystem::ClearLevelData(aResult->level);
}
