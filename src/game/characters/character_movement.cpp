/*
 * Turns a figure towards a point and walks it along anchor points. Turning acts on
 * `characterTransform` and walking on the object's own transform, so the two can run side by side.
 * The look-at target is the lasting wish; an offset from it is kept apart and wins while it is
 * set. A walk makes its destination the target, and `run` is true while it lasts.
 */
#include "framework/core/events/game_event_system.h"
#include "game/characters/character.h"
#include "game/characters/space/plane_proj.h"
#include "game/flow/scheduling/level_scheduler.h"

namespace {

constexpr float kTooNearToLookAt = 0.01f;  // Squared.
constexpr float kSameRotation = 0.999999f;
constexpr float kNoAngle = 0.001f;
constexpr float kFarAhead = 100;

}  // namespace

void Character::SetLookAtTarget(std::optional<Vector3> point) {
    lookAtTarget = point;
    lookAtOverride.reset();
}

void Character::UpdateLookAtOrientation() {
    if (const std::optional<Vector3> point = lookAtOverride ? lookAtOverride : lookAtTarget) {
        LookAtPosition(*point, false);
    }
}

bool Character::LookAtPosition(Vector3 point, bool immediate) {
    Vector3 direction = point - characterTransform->Position();
    // Flattened, so the figure turns about the vertical only.
    direction.y = 0;
    // A direction this short, 0.1 units or less, gives no steady heading.
    if (SquaredLength(direction) <= kTooNearToLookAt) {
        return true;
    }
    const Quaternion wanted = LookRotation(direction);
    const Quaternion current = characterTransform->Rotation();
    if (Dot(wanted, current) > kSameRotation) {
        return true;
    }
    // At 1600 degrees a second, a frame of 0.02 s turns it by up to 32 degrees, or 16 in a
    // cinematic.
    characterTransform->SetRotation(
        immediate ? wanted : RotateTowards(current, wanted, Time::Delta() * GetRotateSpeed()));
    return false;
}

float Character::GetRotateSpeed() const {
    return LevelScheduler::IsPlayingCinematic() ? rotateSpeed / 2 : rotateSpeed;
}

void Character::OffsetLookAt(float angleDegree, std::string_view) {
    if (std::abs(angleDegree) < kNoAngle) {
        lookAtOverride.reset();
        return;
    }
    const Vector3 position = GetTransform()->Position();
    if (!lookAtTarget) {
        // A point one unit ahead becomes the target, and remains so after the offset is cleared.
        lookAtTarget = position + GetTransform()->Forward();
    }
    Vector3 offset = *lookAtTarget - position;
    offset.y = 0;
    // Measured from the target, not from the last offset, so repeated calls do not add up.
    lookAtOverride = position + AngleAxis(angleDegree, kUp) * offset;
}

void Character::PushOrientation() {
    // Saves a point, not a rotation. Without a target it lies far ahead, so that small moves
    // hardly change the direction to it.
    orientationStack.push_back(
        lookAtTarget.value_or(GetTransform()->Position() + GetTransform()->Forward() * kFarAhead));
}

void Character::PopOrientation() {
    if (!orientationStack.empty()) {
        SetLookAtTarget(orientationStack.back());
        orientationStack.pop_back();
    }
}

Routine Character::MoveTo(std::shared_ptr<AnchorPoint> anchorPoint, float speed) {
    if (speed <= 0 || !anchorPoint) {
        co_return;
    }
    SetLookAtTarget(anchorPoint->WorldPosition());
    run = true;
    const Vector3 start = PlaneProj::Instance()->WorldToNavmesh(GetTransform()->Position());
    const Vector3 end = anchorPoint->NavMeshPosition();
    // Measured on the navmesh, as the steps are: 8 units at a speed of 4 take 2 seconds.
    const float duration = Distance(start, end) / speed;
    for (float t = 0; t < duration; t += LevelScheduler::FloatLevelDeltaTime(myBehaviour)) {
        GetTransform()->SetPosition(PlaneProj::Instance()->NavmeshToWorld(Lerp(start, end, t / duration)));
        co_await NextFrame();
    }
    run = false;
    // The last step falls short of the end, so the figure is put exactly on the anchor. A walk of
    // no length comes straight here.
    GetTransform()->SetPosition(anchorPoint->WorldPosition());
}

Routine Character::FollowPoints(AnchorReference points, float speed, bool reverse) {
    const int last = points.Count() - 1;
    for (int i = 0; i <= last; ++i) {
        // Three points in reverse give 2, 1, 0, and the event carries the point's own index, not
        // the step's. An empty path does nothing.
        const int index = reverse ? last - i : i;
        co_await MoveTo(points.Item(index), speed);
        GameEventSystem::Events().characterReachesPoint.Invoke({this, index, reverse});
    }
}
