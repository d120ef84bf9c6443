/*
 * Gives the opening the steps of a level without customers and, once they have been played, raises
 * gameIntroFinished.
 */
#include "game/flow/levels/intro_cutscene_level.h"

#include "engine/data/describe.h"
#include "framework/core/events/game_event_system.h"
#include "game/flow/steps/level_steps_container.h"

void IntroCutsceneLevel::Describe(Type<IntroCutsceneLevel>& type) {
    // Content spells this key with a capital D, unlike the member; changing it would cut off texts
    // stored under it.
    type.Field("Description", &IntroCutsceneLevel::description);
}
REGISTER_TYPE(IntroCutsceneLevel);

void IntroCutsceneLevel::Finish() {
    GameEventSystem::Events().gameIntroFinished.Invoke();
}

void IntroCutsceneLevel::NewLevel() {
    throw std::logic_error("NewLevel is not implemented for an IntroCutsceneLevel");
}

std::vector<const TypeInfo*> IntroCutsceneLevel::GetDefaultLevelSteps() const {
    return LevelStepsContainer::DefaultStepsForLevelWithoutCustomers();
}
