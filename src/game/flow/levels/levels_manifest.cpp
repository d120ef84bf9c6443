/*
 * Looks up locations and levels by name, predicate or position, starts them, and checks the list
 * for gaps and shared levels. A start resolves its target first, then stops the running level,
 * then hands over to GameStart; the world map, the main menu and the cheats go through the same
 * functions. The check walks the locations from last to first, gathers in UsedLevels which of them
 * hold each level, and returns the worst result found.
 */
#include "game/flow/levels/levels_manifest.h"

#include "engine/data/content_check.h"
#include "framework/services/debug/cheat_function.h"
#include "game/flow/boot/game_start.h"
#include "game/flow/levels/level.h"
#include "game/flow/scheduling/level_scheduler.h"

namespace {

// Unset entries are skipped, the first match wins, and no match gives null.
template <class T>
Ref<T> FirstNamed(const std::vector<Ref<T>>& assets, std::string_view name) {
    const auto found =
        std::ranges::find_if(assets, [&](const Ref<T>& asset) { return asset && asset->Name() == name; });
    return found != assets.end() ? *found : nullptr;
}

/// The levels of a manifest, each with the locations that hold it, in the order in which they were met.
class UsedLevels {
public:
    void Record(const Ref<Location>& location) {
        for (const Ref<Level>& level : location->levelsInLocation) {
            if (level) {
                // A level met before gets one more location on its existing entry, so a level
                // listed twice in one location counts as two uses.
                const auto known = std::ranges::find(uses, level, &Use::level);
                (known != uses.end() ? *known : uses.emplace_back(Use{level})).locations.push_back(location);
            }
        }
    }

    int ReportShared(const SanityReport& report) const {
        int result = kConsistent;
        for (const auto& [level, locations] : uses) {
            if (locations.size() > 1) {
                report(Format("level {} is used in {} locations:", level->Name(), locations.size()));
                // SanityCheckInstance records from the last location to the first, so going
                // backwards here restores the manifest's order: locations 0 and 3 are recorded as
                // 3, 0 and printed as 0, 3.
                for (auto location = locations.rbegin(); location != locations.rend(); ++location) {
                    report(" - " + (*location)->Name());
                }
                result = kInconsistent;
            }
        }
        return result;
    }

private:
    struct Use {
        Ref<Level> level;
        std::vector<Ref<Location>> locations;
    };

    std::vector<Use> uses;
};

// The constant exists for its initialiser, which registers the check while the program's statics
// are set up.
const bool checked = ContentCheck::Add([] { LevelsManifest::SanityCheck(); });

}  // namespace

void LevelsManifest::Describe(Type<LevelsManifest>& type) {
    type.Field("splashScreen", &LevelsManifest::splashScreen);
    type.Field("VRAXBootScene", &LevelsManifest::VRAXBootScene);
    type.Field("mainMenuLocation", &LevelsManifest::mainMenuLocation);
    type.Field("worldMapLocation", &LevelsManifest::worldMapLocation);
    type.Field("locations", &LevelsManifest::locations);
    type.Field("sideLocations", &LevelsManifest::sideLocations);
    type.Field("introLevel", &LevelsManifest::introLevel);
    type.Field("firstGameplayLevel", &LevelsManifest::firstGameplayLevel);
    AddCheat(type, CheatCategory::Global, "GotoLevel", &GotoLevel, {"level"});
    AddCheat(type, CheatCategory::Global, "GotoLocation", &GotoLocation, {"location"});
}
REGISTER_TYPE(LevelsManifest);

std::vector<Ref<Location>> LevelsManifest::GetLocations(
    const std::function<bool(const Ref<Location>&)>& predicate) const {
    std::vector<Ref<Location>> accepted = locations;
    // An empty std::function would throw when called, so without a predicate the whole list is
    // returned. Unset locations are not filtered out beforehand, and a predicate must cope with
    // them.
    if (predicate) {
        std::erase_if(accepted, std::not_fn(predicate));
    }
    return accepted;
}

Ref<Location> LevelsManifest::GetLocationByName(std::string_view locationName) const {
    return FirstNamed(locations, locationName);
}

Ref<Level> LevelsManifest::GetLevelByName(std::string_view levelName) const {
    return FirstNamed(AllLevels(), levelName);
}

std::vector<Ref<Level>> LevelsManifest::AllLevels() const {
    std::vector<Ref<Level>> levels;
    for (const Ref<Location>& location : locations) {
        if (location) {
            levels.insert(levels.end(), location->levelsInLocation.begin(), location->levelsInLocation.end());
        }
    }
    // Only gaps are removed: a level held by two locations appears twice.
    std::erase_if(levels, [](const Ref<Level>& level) { return !level; });
    return levels;
}

LevelsManifest::LocationAndLevelIndex LevelsManifest::GetLocationAndLevelIndex(
    const Ref<Level>& level) const {
    // Testing the level keeps an unset one from matching an unset entry. Within a location the
    // lowest index wins: in the list A, B, A, level A gives 0.
    for (auto location = locations.rbegin(); level && location != locations.rend(); ++location) {
        for (int index = 0; *location && index < (*location)->LevelCount(); ++index) {
            if ((*location)->levelsInLocation[index] == level) {
                return {*location, index};
            }
        }
    }
    return {};
}

void LevelsManifest::StartLevel(Ref<Level> level) {
    const auto [location, index] = Instance()->GetLocationAndLevelIndex(level);
    if (!location) {
        LogError(Format("Can't start the level '{}': no location holds it", level ? level->Name() : ""));
        return;
    }
    LevelScheduler::StopCurrentLevel();
    GameStart::Instance()->StartLevel(location, index);
}

void LevelsManifest::StartLocation(Ref<Location> location) {
    if (!location) {
        LogError("Can't start a location that is unset or unknown");
        return;
    }
    LevelScheduler::StopCurrentLevel();
    GameStart::Instance()->StartLocation(location);
}

void LevelsManifest::StartLocation(std::string_view locationName) {
    StartLocation(Instance()->GetLocationByName(locationName));
}

void LevelsManifest::StartLocation(int index) const {
    // An index out of range is ignored without a message; an unset entry within range reaches the
    // overload that logs it.
    if (index >= 0 && index < std::ssize(locations)) {
        StartLocation(locations[index]);
    }
}

void LevelsManifest::LeaveLevel() {
    // The loop walks a list of its own, so unloading a scene cannot change it midway.
    const std::vector<Ref<Scene>> scenes = Scenes::All();
    for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene) {
        if ((*scene)->IsLoaded() && (*scene)->Name() != "VRAXBoot") {
            Scenes::Unload(*scene);
        }
    }
}

int LevelsManifest::SanityCheck(const SanityReport& report) {
    const SanityReport tell = report ? report : LogError;
    // HasAsset is asked before Instance is used, so a missing manifest ends as a reported line.
    if (!HasAsset()) {
        tell("No LevelsManifest instance.");
        return kInconsistent;
    }
    // An exception thrown by the checks is reported and counts as inconsistent instead of reaching
    // the caller.
    try {
        return Instance()->SanityCheckInstance(tell);
    } catch (const std::exception& failure) {
        tell(Format("Caught exception {}", failure.what()));
        return kInconsistent;
    }
}

int LevelsManifest::SanityCheckInstance(const SanityReport& report) const {
    if (locations.empty()) {
        report("LevelsManifest has no locations");
        return kInconsistent;
    }
    UsedLevels usedLevels;
    int result = kConsistent;
    // std::ssize is signed, so the countdown can reach -1 and stop; an unsigned index would wrap
    // round.
    for (auto index = std::ssize(locations) - 1; index >= 0; --index) {
        if (const Ref<Location>& location = locations[index]) {
            usedLevels.Record(location);
            // kInconsistent (2) is above kConsistent (0), so the maximum keeps an earlier failure
            // when a later location passes.
            result = std::max(result, location->SanityCheck(report));
        } else {
            report(Format("Location {} in LevelsManifest is null", index));
            result = kInconsistent;
        }
    }
    return std::max(result, usedLevels.ReportShared(report));
}
