#include "game/guidance/hints/hint_manager.h"

#include "framework/core/saves/saved_values.h"

namespace {

PlayerData::ProfileBool gSHO(HintManager::globalShowHintsKey, true);

}  // namespace

bool HintManager::GlobalShowHintsOption() {
    return gSHO.Value();
}

void HintManager::SetGlobalShowHintsOption(bool value) {
    gSHO.SetValue(value);
}
