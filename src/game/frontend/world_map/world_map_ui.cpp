#include "game/frontend/world_map/world_map_ui.h"

#include "framework/core/saves/saved_values.h"
#include "game/flow/levels/level.h"
#include "game/flow/levels/levels_manifest.h"

namespace {

PlayerData::ProfileString lastPlayedLevel("LAST_PLAYED_LEVEL", "");

}  // namespace

Ref<Level> WorldMap_UI::lastSelectedlevel() {
    const std::string name = lastPlayedLevel;
    return name.empty() || !LevelsManifest::Instance() ? nullptr
                                                       : LevelsManifest::Instance()->GetLevelByName(name);
}

void WorldMap_UI::SetLastSelectedlevel(const Ref<Level>& level) {
    lastPlayedLevel.SetValue(level->Name());
}
