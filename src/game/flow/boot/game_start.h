#pragma once

#include "framework/core/components/singleton.h"

class Level;
class Location;

/// Prepares the process and the first profile, and starts the first content. After that every level and
/// location is started through it, once the loading screen is open. Callers go through `LevelsManifest`.
class GameStart : public AutoSingleton<GameStart> {
public:
    static constexpr const char* PLAYED_INTRO_KEY = "playedIntro";
    static constexpr const char* STARTED_INTRO_KEY = "startedIntro";
    /// Global, unlike the other two: a profile that is made later must not look like a first launch.
    static constexpr const char* FIRST_LAUNCH_COMPLETED_KEY = "FirstLaunchCompleted";

    static void Describe(Type<GameStart>& type);
    static Ref<Level> FirstGameplayLevel();

    /// `from` names the caller, for `gameIntroStarted`.
    void PlayGameIntro(const std::string& from);
    /// A request replaces one that is still waiting for the loading screen.
    void StartLevel(const Ref<Location>& location, int levelIndex);
    void StartLocation(const Ref<Location>& location) { StartLevel(location, -1); }
    Ref<Location> GetStartedLocation() const { return startedLocation; }

protected:
    void OnCreate() override;
    Routine Init() override;

private:
    void StartFirstContent();
    void OnLoadingScreenOpened();
    Routine CheckRemoteCheaters();
    static void DetectAndClearRestoredLevelData();
    static void UnlockAllLevelsForRemoteCheater();

    Ref<SceneObject> reporterTemplate;  ///< The log viewer, for testers.
    Ref<Location> locationToStart;
    Ref<Location> startedLocation;
    int startLevelIndex = -1;  ///< -1 starts the location itself.
};
