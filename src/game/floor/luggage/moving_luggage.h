#pragma once

#include "framework/core/components/qxf_component.h"

/// A corner of a conveyor's path.
class ConveyorPoint : public QXFComponent {
public:
    using List = std::vector<Ref<ConveyorPoint>>;

    static void Describe(Type<ConveyorPoint>& type);
    /// The one that follows `point` in `list`; `otherwise` if it is the last or not in it.
    static Ref<ConveyorPoint> After(const Ref<ConveyorPoint>& point, const List& list,
                                    const Ref<ConveyorPoint>& otherwise);

    Vector3 position() const { return GetTransform()->Position(); }
    /// How luggage is turned here; not at all without a rotator.
    Quaternion rotatorRotation() const { return rotator ? rotator->LocalRotation() : Quaternion(); }

private:
    Ref<Transform> rotator;
};

/// A piece of luggage on a conveyor. It travels one segment at a time, in game time.
class MovingLuggage : public QXFComponent {
public:
    using Arrival = Action<Ref<MovingLuggage>, Ref<ConveyorPoint>>;

    /// Starts it on that segment.
    void SetPath(Ref<ConveyorPoint> start, Ref<ConveyorPoint> end, float travelSpeed, Arrival onArrived);
    /// From the segment's start.
    void StartMoving();
    void StopMoving() { shouldUpdate = false; }
    bool IsMoving() const { return shouldUpdate; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void Resume() { shouldUpdate = from && to; }

    Ref<ConveyorPoint> from;
    Ref<ConveyorPoint> to;
    Arrival OnArrived;
    float distance = 0;
    float traveledDistance = 0;
    float speed = 0;  ///< World units a second.
    bool shouldUpdate = false;
};
