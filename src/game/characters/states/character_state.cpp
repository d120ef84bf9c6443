/*
 * Holds a state's updates back while a cinematic plays, unless updateInStory allows them.
 */
#include "game/characters/states/character_state.h"

#include "game/flow/scheduling/level_scheduler.h"

bool CharacterState::ShouldUpdate() {
    return SKComponentState::ShouldUpdate() && (updateInStory() || !LevelScheduler::IsPlayingCinematic());
}
