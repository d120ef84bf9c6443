// What the debug menu offers for parameters that are levels, locations or saved results.

#include "framework/services/debug/vrax_call_builder.h"
#include "game/flow/levels/customer_level.h"
#include "game/flow/levels/levels_manifest.h"
#include "game/flow/levels/vrax_player_data.h"

namespace {

using SavedResult = VRAXPlayerData::CheatLevelAndResult;

// Empty references are dropped whichever kind is asked for.
std::vector<Ref<Location>> Locations(bool withLevels) {
    return LevelsManifest::Instance()->GetLocations(
        [&](const Ref<Location>& location) { return location && location->HasLevels() == withLevels; });
}

template <class Kind>
std::vector<CheatChoice> LevelsByLocation() {
    std::vector<CheatChoice> groups;
    for (const Ref<Location>& location : Locations(true)) {
        std::vector<Ref<Kind>> levels;
        for (const Ref<Level>& level : location->levelsInLocation) {
            // A level of another kind gives an empty reference here, which is handed to Named with
            // the rest.
            levels.push_back(level.As<Kind>());
        }
        groups.push_back({.label = location->Name(), .members = CheatChoice::Named(levels)});
    }
    return groups;
}

std::vector<CheatChoice> SavedResults() {
    std::vector<CheatChoice> choices;
    for (const Ref<Level>& level : LevelsManifest::Instance()->AllLevels()) {
        // Levels without a saved result are left out, so GetLevelResult is only asked for one that
        // exists.
        if (ScoreSystem::HasLevelResult(level)) {
            choices.push_back(
                {ScoreSystem::KeyForLocationAndLevel(level->location(), level),
                 std::make_shared<SavedResult>(SavedResult{level, ScoreSystem::GetLevelResult(level)})});
        }
    }
    return choices;
}

// The constant exists for its initializer, which registers the lists during static initialization.
// The functions are passed on without being called here, as the manifest may not be ready yet. The
// chain stops at the first AddList that returns false, leaving the later lists unregistered.
const bool listed =
    VRAXCallBuilder::AddList<Ref<Level>>({LevelsByLocation<Level>}) &&
    VRAXCallBuilder::AddList<Ref<CustomerLevel>>({LevelsByLocation<CustomerLevel>}) &&
    VRAXCallBuilder::AddList<Ref<Location>>({[] { return CheatChoice::Named(Locations(false)); }}) &&
    VRAXCallBuilder::AddList<std::shared_ptr<SavedResult>>({SavedResults});

}  // namespace
