/*
 * Starts a place or one of its levels, and manages the list of those levels. Both routines set the
 * current location and announce the start before loading, so listeners already see the new
 * location. StartLocation then asks for the loading screen to close and announces the end once it
 * has closed; StartLevel sets the visibility of the loaded objects and ends with levelReady,
 * without asking for the screen to close.
 */
#include "game/flow/levels/location.h"

#include "engine/data/describe.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/extensions/scene_extensions.h"
#include "framework/services/localization/localization.h"
#include "game/flow/levels/level.h"
#include "game/flow/levels/level_visibility.h"
#include "game/flow/levels/saves_notice.h"

void Location::Describe(Type<Location>& type) {
    type.Field("displayName", &Location::displayName).Annotate(LocalizedTextAttribute{});
    type.Field("commonScenes", &Location::commonScenes);
    type.Field("obsolete_levels", &Location::obsolete_levels);
    type.Field("levelsInLocation", &Location::levelsInLocation);
    type.Field("isGameplayLocation", &Location::isGameplayLocation);
    type.Field("enforceScreenRatio", &Location::enforceScreenRatio);
    type.Field("includeInBuild", &Location::includeInBuild);
}
REGISTER_TYPE(Location);

int Location::GetCompositionIndexByName(std::string_view compName) const {
    for (int index = 0; index < LevelCount(); ++index) {
        if (levelsInLocation[index] && levelsInLocation[index]->Name() == compName) {
            return index;
        }
    }
    return -1;
}

Composition Location::GetAllScenesForBuild() const {
    Composition all = commonScenes;
    for (int index = 0; index < LevelCount(); ++index) {
        // An unset level is logged and left out; the scenes of the others are still gathered.
        if (const Ref<Level>& level = levelsInLocation[index]) {
            all = all + level->GetAllScenesForBuild();
        } else {
            LogError(Format("NULL level at index {} in location {}", index, Name()));
        }
    }
    return all;
}

void Location::AddLevel(const Ref<Level>& newLevel, int listIndex, std::string_view locationName) {
    // With 3 levels, 1 inserts before the second one, while -1, 3 and 7 all append at 3. The new
    // name carries the resulting index.
    const int index = listIndex >= 0 && listIndex < LevelCount() ? listIndex : LevelCount();
    newLevel->SetName(Format("{} new composition {} rename me", locationName, index));
    levelsInLocation.insert(levelsInLocation.begin() + index, newLevel);
}

int Location::SanityCheck(const SanityReport& report) const {
    // Only gameplay locations need levels; the others pass even with an empty list or gaps in it.
    if (!isGameplayLocation) {
        return kConsistent;
    }
    if (!HasLevels()) {
        report(Format("Location {} has no levels", Name()));
        return kInconsistent;
    }
    int result = kConsistent;
    for (int index = 0; index < LevelCount(); ++index) {
        if (!levelsInLocation[index]) {
            report(Format("Level {} of location {} is null", index, Name()));
            result = kInconsistent;
        }
    }
    return result;
}

Routine Location::StartLocation() {
    SavesNotice::Instance();
    EventHolder& events = GameEventSystem::Events();
    currentLocation = this;
    events.startingLocationLoad.Invoke(this);
    co_await commonScenes.Load(Name());
    // Registered before the request, or a screen that closes at once would be missed.
    events.loadingScreenClosed.AddListener({this, &Location::OneShotLoadingScreenClosed}, this);
    events.requestCloseLoadingScreen.Invoke();
}

void Location::OneShotLoadingScreenClosed() {
    EventHolder& events = GameEventSystem::Events();
    // If it stayed registered, each later closing of a loading screen would announce this location
    // again.
    events.loadingScreenClosed.RemoveListener({this, &Location::OneShotLoadingScreenClosed}, this);
    events.finishedLocationLoad.Invoke(this);
}

Routine Location::StartLevel(int index) {
    // A bad index ends the routine before the current location changes or an event is sent.
    if (index < 0 || index >= LevelCount()) {
        LogError(Format("Level index out of range for location {}({}/{})", Name(), index, LevelCount()));
        co_return;
    }
    SavesNotice::Instance();
    EventHolder& events = GameEventSystem::Events();
    currentLocation = this;
    const Ref<Level> level = levelsInLocation[index];
    events.startingLevelLoad.Invoke(level);
    const Composition composition = level->GetScenesComposition(commonScenes);
    // Taking the front scene path below needs at least one scene.
    if (composition.IsEmpty()) {
        LogError(Format("Level {} has no scenes", level->Name()));
        co_return;
    }
    co_await composition.Load(level->Name());
    co_await NextFixedStep();
    if (const Ref<Scene> first = Scenes::Find(composition.scenePaths.front().path)) {
        SceneExtensions::MoveRootObjectsTo(first, {});
    }
    // Must come before levelReady, whose listener LevelVisibility::Activate treats an object that
    // should be hidden in this level as an error.
    LevelVisibility::ApplyAllVisibilitiesFor(level);
    co_await NextFixedStep();
    events.levelLoaded.Invoke(level);
    events.locationLayoutModified.Invoke();
    events.levelReady.Invoke(level);
}
