#pragma once

#include "framework/core/components/asset_singleton.h"
#include "game/flow/levels/location.h"

/// Every location of the game, and the way into any of them. A start whose target cannot be found logs an
/// error and leaves the running level alone.
class LevelsManifest : public AssetSingleton<LevelsManifest> {
public:
    struct LocationAndLevelIndex {
        Ref<Location> location;
        int index = -1;
    };

    static void Describe(Type<LevelsManifest>& type);

    std::vector<Ref<Location>> GetLocations(
        const std::function<bool(const Ref<Location>&)>& predicate = {}) const;
    Ref<Location> GetLocationByName(std::string_view locationName) const;
    Ref<Level> GetLevelByName(std::string_view levelName) const;
    /// Unlike `Level::location`, it takes the last location that holds the level.
    LocationAndLevelIndex GetLocationAndLevelIndex(const Ref<Level>& level) const;
    /// In order, without gaps.
    std::vector<Ref<Level>> AllLevels() const;

    static void StartLevel(Ref<Level> level);
    static void StartLocation(Ref<Location> location);
    static void StartLocation(std::string_view locationName);
    void StartLocation(int index) const;
    void LoadMainMenuLocation() const { StartLocation(mainMenuLocation); }
    void StartWorldMapLocation() const { StartLocation(worldMapLocation); }
    static void LoadWorldMap() { Instance()->StartWorldMapLocation(); }
    static void GotoLevel(Ref<Level> level) { StartLevel(std::move(level)); }
    static void GotoLocation(Ref<Location> location) { StartLocation(std::move(location)); }
    /// Starts unloading every scene but the boot scene.
    static void LeaveLevel();

    /// `kConsistent` or `kInconsistent`. Without a report, the lines go to the error log.
    static int SanityCheck(const SanityReport& report = {});

    ScenePath splashScreen;
    ScenePath VRAXBootScene;
    Ref<Location> mainMenuLocation;
    Ref<Location> worldMapLocation;
    std::vector<Ref<Location>> locations;
    std::vector<ScenePath> sideLocations;
    Ref<Level> introLevel;
    Ref<Level> firstGameplayLevel;

private:
    int SanityCheckInstance(const SanityReport& report) const;
};
