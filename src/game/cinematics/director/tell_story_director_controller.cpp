/*
 * Supplies one story's figures, scenes and walking floors to the shared director code, from two
 * pieces of data held here. Load copies the figures and then loads the floors, which come back
 * through GetNavmeshFor out of the same timeline data. Unload removes the figures that were
 * loaded.
 */
#include "game/cinematics/director/tell_story_director_controller.h"

#include "engine/data/describe.h"

void TellStoryDirectorController::Describe(Type<TellStoryDirectorController>& type) {
    type.Field("tellStoryComposition", &TellStoryDirectorController::tellStoryComposition);
    type.Field("_timelineData", &TellStoryDirectorController::_timelineData);
}
REGISTER_TYPE(TellStoryDirectorController);

TimelineData* TellStoryDirectorController::GetTimelineData() {
    // Created once and kept, so callers can read the lists without a null check; the pointer stays
    // owned by this controller.
    if (!_timelineData) {
        _timelineData = std::make_shared<TimelineData>();
    }
    return _timelineData.get();
}

const CinematicComposition* TellStoryDirectorController::CinematicComposition(eCinematicToPlay kind) const {
    if (kind != eCinematicToPlay::tellstory) {
        LogError(
            "Trying to get a composition in a TellStory director but Cinematic to play is not a Tell Story");
        return nullptr;
    }
    return &tellStoryComposition;
}

void TellStoryDirectorController::ReloadCineNavs() {
    throw std::logic_error("A story's walking floors are loaded with the story");
}

// The kind is ignored, as a story has a single list; the caller gets its own copy.
std::vector<navMeshForScene> TellStoryDirectorController::GetNavmeshFor(eCinematicToPlay /*kind*/) {
    return GetTimelineData()->navMeshPoints;
}

void TellStoryDirectorController::Load() {
    for (const Ref<SceneObject>& character : GetTimelineData()->characters) {
        LoadCharacter(character, true);
    }
    LoadCineNavs(eCinematicToPlay::tellstory);
}

void TellStoryDirectorController::Unload() {
    DestroyLoadedCharacters();
}
