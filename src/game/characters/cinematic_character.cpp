#include "game/characters/cinematic_character.h"

#include "engine/data/describe.h"
#include "game/characters/states/idle_state.h"
#include "game/characters/states/move_to_state.h"
#include "game/flow/scheduling/level_scheduler.h"

void CinematicCharacter::Describe(Type<CinematicCharacter>& type) {
    type.Field("cineSpeed", &CinematicCharacter::cineSpeed);
}
REGISTER_TYPE(CinematicCharacter);

void CinematicCharacter::OnEnable() {
    EnableTick();
    CreateMachine();
    AddState<CineMoveToState>();
    AddState<IdleState>();
    NewQueue();
    if (LevelScheduler::ldSkipCinematics) {
        SetLookAtCamera(false);
    }
}

void CinematicCharacter::Tick() {
    Machine()->update(Time::Delta());
}

void CinematicCharacter::CinematicMoveTo(Vector3 worldPosition, float walkSpeed) {
    if (walkSpeed > 0) {
        cineSpeed = walkSpeed;
    }
    Machine()->changeState(std::make_shared<CineMoveToParam>(
        worldPosition.x, worldPosition.y, worldPosition.z, NavmeshPoint::SpaceParam::WorldSpace));
}

void CinematicCharacter::OnActionFinished() {
    if (StateQueueCount() > 0) {
        Machine()->changeState(Dequeue());
    } else {
        OnEmptyQueueAfterActionFinished();
    }
}

void CinematicCharacter::OnEmptyQueueAfterActionFinished() {
    Machine()->changeState<IdleState>();
}
