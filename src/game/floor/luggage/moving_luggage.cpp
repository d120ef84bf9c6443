/*
 * Moves luggage along one segment between two conveyor points and calls a listener on arrival.
 * SetPath stores the segment and starts it; OnUpdate then adds distance and poses the transform
 * until the end is reached. The station break and fix events pause and continue the trip without
 * resetting the distance travelled.
 */
#include "game/floor/luggage/moving_luggage.h"

#include "engine/data/describe.h"
#include "framework/core/events/game_event_system.h"

namespace {

/// Linear, and the short way round.
Quaternion Blend(Quaternion from, Quaternion to, float t) {
    // A quaternion and its negative are the same rotation, so a negative dot product flips `to`.
    // The weighted sum can be shorter than one, hence the normalizing.
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

}  // namespace

void ConveyorPoint::Describe(Type<ConveyorPoint>& type) {
    type.Field("rotator", &ConveyorPoint::rotator);
}
REGISTER_TYPE(ConveyorPoint);
REGISTER_TYPE(MovingLuggage);

Ref<ConveyorPoint> ConveyorPoint::After(const Ref<ConveyorPoint>& point, const List& list,
                                        const Ref<ConveyorPoint>& otherwise) {
    const auto found = std::ranges::find(list, point);
    // The difference is 0 when the point isn't found and 1 when it is last, so found[1] is read
    // only if it exists.
    return list.end() - found > 1 ? found[1] : otherwise;
}

void MovingLuggage::OnEnable() {
    const auto events = GameEventSystem::Context(this);
    events->stationBreak.AddListener({this, &MovingLuggage::StopMoving});
    events->stationFixed.AddListener({this, &MovingLuggage::Resume});
}

void MovingLuggage::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void MovingLuggage::SetPath(Ref<ConveyorPoint> start, Ref<ConveyorPoint> end, float travelSpeed,
                            Arrival onArrived) {
    from = std::move(start);
    to = std::move(end);
    speed = travelSpeed;
    OnArrived = std::move(onArrived);
    StartMoving();
}

void MovingLuggage::StartMoving() {
    Resume();
    if (shouldUpdate) {
        traveledDistance = 0;
        distance = Distance(from->position(), to->position());
    }
}

void MovingLuggage::OnUpdate() {
    if (!shouldUpdate) {
        return;
    }
    traveledDistance += Time::Delta() * speed;
    // With 3 of 4 units travelled t is 0.75; overshoot is clamped, and a zero-length segment ends
    // at once.
    const float t = distance > 0 ? Clamp01(traveledDistance / distance) : 1;
    GetTransform()->SetPosition(Lerp(from->position(), to->position(), t));
    GetTransform()->SetLocalRotation(Blend(from->rotatorRotation(), to->rotatorRotation(), t));
    if (traveledDistance >= distance) {
        StopMoving();
        // Copies, because the listener sets the next path.
        const Arrival onArrived = OnArrived;
        const Ref<ConveyorPoint> reached = to;
        onArrived(this, reached);
    }
}
