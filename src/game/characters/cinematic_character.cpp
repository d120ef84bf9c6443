#include "game/characters/cinematic_character.h"

#include "engine/data/describe.h"
#include "engine/navigation/navigation.h"
#include "game/characters/space/plane_proj.h"
#include "game/characters/states/idle_state.h"
#include "game/characters/states/move_to_state.h"
#include "game/flow/scheduling/level_scheduler.h"

void CinematicCharacter::Describe(Type<CinematicCharacter>& type) {
    type.Field("cineSpeed", &CinematicCharacter::cineSpeed);
}
REGISTER_TYPE(CinematicCharacter);

namespace {

/// How far from the room's floor a figure may stand and still be on it, in world units.
constexpr float kOnTheFloor = 0.5f;

}  // namespace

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

void CinematicCharacter::OnLateUpdate() {
    // The shot of this frame has placed everyone by now.
    const Ref<Transform> at = GetTransform();
    if (at->Version() != placedVersion) {
        StandAtItsDepth();
        placedVersion = at->Version();
    }
}

void CinematicCharacter::StandAtItsDepth() {
    // Where a shot puts it on the room's floor, it stands at the depth of its place there, as a walk would
    // leave it: else it would be drawn behind, or over, those who stand in front of it. Off the floor, on a
    // set that a camera of its own films, the shot's depth holds.
    if (!PlaneProj::Exists()) {
        return;
    }
    const PlaneProj& projection = *PlaneProj::Instance();
    const Ref<Transform> at = GetTransform();
    const Vector3 position = at->Position();
    const float depth = projection.Z(position.y);
    if (!Approximately(depth, position.z) &&
        Navigation::NearestPoint(projection.ScreenToNavmesh(Vector2(position)), kOnTheFloor)) {
        at->SetPosition({position.x, position.y, depth});
    }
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
