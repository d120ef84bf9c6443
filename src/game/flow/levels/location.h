#pragma once

#include "game/flow/levels/composition.h"

/// Hears each line of a consistency check.
using SanityReport = std::function<void(const std::string& line)>;
constexpr int kConsistent = 0;
constexpr int kInconsistent = 2;

/// A place (a shop floor, the world map, the main menu) with the levels that are played in it.
class Location : public Asset {
public:
    static void Describe(Type<Location>& type);
    /// The one that was last started, by itself or for a level.
    static Ref<Location> GetCurrentLocation() { return currentLocation; }

    bool HasLevels() const { return !levelsInLocation.empty(); }
    int LevelCount() const { return static_cast<int>(levelsInLocation.size()); }
    /// -1 if it has no level of that name.
    int GetCompositionIndexByName(std::string_view compName) const;
    Composition GetAllScenesForBuild() const;
    /// At the end, if the index is out of range.
    void AddLevel(const Ref<Level>& newLevel, int listIndex, std::string_view locationName);
    template <class T>
    void AddLevel(int listIndex, std::string_view locationName) {
        AddLevel(Assets::Create<T>(), listIndex, locationName);
    }
    int SanityCheck(const SanityReport& report) const;

    /// `GameStart` runs these behind the loading screen. A level's own steps lift it.
    Routine StartLocation();
    Routine StartLevel(int index);

    std::string displayName;  ///< A text key.
    Composition commonScenes;
    std::vector<ObsoleteComposition> obsolete_levels;
    std::vector<Ref<Level>> levelsInLocation;
    bool isGameplayLocation = true;
    bool enforceScreenRatio = false;
    bool includeInBuild = true;

private:
    void OneShotLoadingScreenClosed();

    static inline Ref<Location> currentLocation;
};
