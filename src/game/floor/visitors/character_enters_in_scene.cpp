/*
 * Walks a character from its spawn anchor to its final anchor and back on request. The first
 * EnterScene builds the state machine and places the character; later requests reuse both, and
 * Tick advances whichever state is current. OnActionFinished then puts the character into idle.
 */
#include "game/floor/visitors/character_enters_in_scene.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "game/characters/character.h"
#include "game/characters/states/idle_state.h"
#include "game/characters/states/move_to_param.h"
#include "game/characters/states/move_to_state.h"
#include "game/flow/parameters/game_parameters.h"
#include "game/flow/scheduling/level_scheduler.h"

void CharacterEntersInScene::Describe(Type<CharacterEntersInScene>& type) {
    type.Field("characterSpawn", &CharacterEntersInScene::characterSpawn);
    type.Field("characterPosition", &CharacterEntersInScene::characterPosition);
    type.Field("animatorOverrideController", &CharacterEntersInScene::animatorOverrideController);
    type.Method("EnterScene", &CharacterEntersInScene::EnterScene);
    type.Method("ExitScene", &CharacterEntersInScene::ExitScene);
}
REGISTER_TYPE(CharacterEntersInScene);

// The position is set here, before EnterScene starts the first walk, so that this walk begins at
// the spawn anchor.
void CharacterEntersInScene::Initialize() {
    CreateMachine();
    GetTransform()->SetPosition(characterSpawn.WorldPosition());
    GetCharacter()->SetAnimatorController(animatorOverrideController
                                              ? animatorOverrideController
                                              : GameParameters::Instance()->defaultHeroAnimator);
    AddState<MoveToState>();
    AddState<IdleState>();
}

void CharacterEntersInScene::EnterScene() {
    // Placement happens once: a second call while the character is away from its spawn walks on
    // from where it stands.
    if (!Machine()) {
        Initialize();
    }
    Machine()->changeState(std::make_shared<MoveToParam>(FinalPosition()));
}

void CharacterEntersInScene::ExitScene() {
    if (Machine()) {
        Machine()->changeState(std::make_shared<MoveToParam>(SpawnPoint()));
    }
}

void CharacterEntersInScene::Tick() {
    if (Machine()) {
        Machine()->update(LevelScheduler::FloatLevelDeltaTime(this));
    }
}

void CharacterEntersInScene::OnActionFinished() {
    Machine()->changeState<IdleState>();
}
