/*
 * Flies objects along Catmull-Rom curves, with one record for each flight. The public overloads
 * choose a record type by what moves and how its end is given; Launch completes the record, puts
 * the object at its start and adds it to movingObjects. OnUpdate then moves the records by the
 * clock, and drops each one after it has arrived and called back. The curve runs from P1, the
 * start, to P2, the end, while P0 and P3 only shape its bow. Clearing the level drops the
 * remaining flights without calling back.
 */
#include "game/guidance/feedback/move_transform_with_cmr.h"

#include "engine/data/describe.h"
#include "engine/scene/rect_transform.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/math/catmull_rom.h"

REGISTER_TYPE(MoveTransformWithCMR);

// One flight: its clock, its curve and its arrival. A subclass supplies the end through GetP2,
// writes a point to its own object, and names the transform it moves.
class MoveTransformWithCMR::ACMRMovingObject {
public:
    explicit ACMRMovingObject(Vector3 start) : startPosition(start) {}
    virtual ~ACMRMovingObject() = default;

    // By default the outer points are worked out from the present end, so the whole bow adapts
    // when the end moves.
    virtual Vector3 GetP0() { return CalculateP0(); }
    virtual Vector3 GetP1() { return startPosition; }
    virtual Vector3 GetP2() = 0;
    virtual Vector3 GetP3() { return CalculateP3(); }
    float GetControlPointInfluenceFactor() const { return controlPointInfluenceFactor; }
    Vector3 CalculateP0() {
        return CalculateControlPoints(GetP1(), GetP2(), GetControlPointInfluenceFactor()).first;
    }
    Vector3 CalculateP3() {
        return CalculateControlPoints(GetP1(), GetP2(), GetControlPointInfluenceFactor()).second;
    }

    void MoveObject(double currentTime) {
        if (arrived) {
            return;
        }
        timer = static_cast<float>(currentTime - startTime);
        // The timer is in seconds and the duration in milliseconds, so 1500 lasts until the timer
        // has passed 1.5. At exactly 1.5 the object is still moved, and it arrives in a later
        // update.
        if (timer <= Seconds()) {
            DoTheMove();
        } else {
            ObjectArrived();
        }
    }

    void DoTheMove() {
        // Read even when the flight has been handed on: only the writing is held back, so a
        // followed end is still tracked.
        seen = Read();
        if (!handedOn) {
            SetObjectPosition(seen->At(Share()));
        }
    }

    /// The four points of its curve.
    struct Points {
        Vector3 p0, p1, p2, p3;
        Vector3 At(float t) const { return CatmullRom::Get(p0, p1, p2, p3, t); }
    };
    // Where the end is a function, one read calls it three times: for P0, for P2 and for P3. Such
    // a function must therefore bear repeated calls within a frame.
    Points Read() { return {GetP0(), GetP1(), GetP2(), GetP3()}; }
    /// The points of its last move, so that what looks at its way this frame does not ask a moving end
    /// again; read now if it has not moved yet.
    const Points& Seen() {
        if (!seen) {
            seen = Read();
        }
        return *seen;
    }

    /// How much of the flight is behind it.
    float Share() const { return travelDuration == 0 ? 1 : std::min(timer / Seconds(), 1.f); }
    // Compared by address in Launch and WayAhead to tell which flights belong to the same object.
    virtual const Transform* Moved() const = 0;

    void ObjectArrived() {
        // The order matters to the callback: it finds the object already at its end, and WayAhead
        // no longer counts this flight as under way, so the callback may throw the object again.
        SetToFinalPosition();
        arrived = true;
        if (OnObjectArrived) {
            OnObjectArrived();
        }
    }

    /// Does nothing once the object is gone.
    virtual void SetObjectPosition(Vector3 point) = 0;
    void SetToFinalPosition() {
        // The end is asked once more here, so the object lands where the end is now and not where
        // the last move saw it.
        const Vector3 end = GetP2();
        if (!handedOn) {
            SetObjectPosition(end);
        }
    }
    bool ObjectHasArrived() const { return arrived; }
    /// Whether a later flight moves its object now.
    bool HandedOn() const { return handedOn; }
    // There is no way back: a flight handed on never writes to its object again, but still keeps
    // its time and calls back.
    void HandOn() { handedOn = true; }

    int travelDuration = 0;
    Action<> OnObjectArrived;
    float controlPointInfluenceFactor = 1;

private:
    float Seconds() const { return static_cast<float>(travelDuration) / 1000; }

    Vector3 startPosition;
    // The clock starts when the record is made, which the public methods do right before Launch.
    double startTime = Time::Now();
    float timer = 0;
    bool arrived = false;
    bool handedOn = false;
    std::optional<Points> seen;
};

// A flight between two fixed points. Its control points are worked out once in the constructor,
// and the getters return them instead of calculating them at each move.
class MoveTransformWithCMR::CMRMovingObject : public ACMRMovingObject {
public:
    CMRMovingObject(Ref<Transform> object, Vector3 start, Vector3 end, float factor)
        : ACMRMovingObject(start), theObject(std::move(object)), endPosition(end) {
        std::tie(p0, p3) = CalculateControlPoints(start, end, factor);
    }

    Vector3 GetP0() override { return p0; }
    Vector3 GetP2() override { return endPosition; }
    Vector3 GetP3() override { return p3; }
    void SetObjectPosition(Vector3 point) override {
        if (theObject) {
            theObject->SetPosition(point);
        }
    }
    const Transform* Moved() const override { return theObject.Get(); }

private:
    Ref<Transform> theObject;
    Vector3 p0;
    Vector3 endPosition;
    Vector3 p3;
};

class MoveTransformWithCMR::CMRMovingRect : public CMRMovingObject {
public:
    // The base gets an empty transform, so both SetObjectPosition and Moved must be overridden
    // here; otherwise the flight would move nothing and match no object.
    CMRMovingRect(Ref<RectTransform> rect, Vector2 start, Vector2 end, float factor)
        : CMRMovingObject({}, {start, 0}, {end, 0}, factor), theRect(std::move(rect)) {}

    void SetObjectPosition(Vector3 point) override {
        if (theRect) {
            theRect->SetAnchoredPosition(point);
        }
    }
    const Transform* Moved() const override { return theRect.Get(); }

private:
    Ref<RectTransform> theRect;
};

// A flight whose end is asked for at every read, so the curve bends after a moving target.
class MoveTransformWithCMR::CMRMovingObjectFunc : public ACMRMovingObject {
public:
    CMRMovingObjectFunc(Ref<Transform> object, Vector3 start, std::function<Vector3()> end)
        : ACMRMovingObject(start), theObject(std::move(object)), CalculateEndPosition(std::move(end)) {}

    Vector3 GetP2() override { return CalculateEndPosition(); }
    void SetObjectPosition(Vector3 point) override {
        if (theObject) {
            theObject->SetPosition(point);
        }
    }
    const Transform* Moved() const override { return theObject.Get(); }

private:
    Ref<Transform> theObject;
    std::function<Vector3()> CalculateEndPosition;
};

// The same for an anchored position, which has two coordinates; z is filled with 0 for the shared
// curve.
class MoveTransformWithCMR::CMRMovingRectFunc : public ACMRMovingObject {
public:
    CMRMovingRectFunc(Ref<RectTransform> rect, Vector2 start, std::function<Vector2()> end)
        : ACMRMovingObject({start, 0}), theRect(std::move(rect)), CalculateEndPosition(std::move(end)) {}

    Vector3 GetP2() override { return {CalculateEndPosition(), 0}; }
    void SetObjectPosition(Vector3 point) override {
        if (theRect) {
            theRect->SetAnchoredPosition(point);
        }
    }
    const Transform* Moved() const override { return theRect.Get(); }

private:
    Ref<RectTransform> theRect;
    std::function<Vector2()> CalculateEndPosition;
};

// These two fly on to where their end was last seen, should it be destroyed.
class MoveTransformWithCMR::CMRMovingObjectDynamic : public CMRMovingObjectFunc {
public:
    CMRMovingObjectDynamic(const Ref<Transform>& object, Vector3 start,
                           const Ref<Transform>& transformEndPosition)
        : CMRMovingObjectFunc(object, start, [transformEndPosition, last = start]() mutable {
              // The closure remembers the last position it returned. An end last seen at (4, 0, 0)
              // and then destroyed leaves that as the goal. Until the end has been seen the memory
              // holds the start, so with an end that is missing from the beginning all four points
              // coincide and the object stays where it started.
              return last = transformEndPosition ? transformEndPosition->Position() : last;
          }) {}
};

class MoveTransformWithCMR::CMRMovingRectDynamic : public CMRMovingRectFunc {
public:
    CMRMovingRectDynamic(const Ref<RectTransform>& rect, Vector2 start,
                         const Ref<RectTransform>& rectTransformEndPosition)
        : CMRMovingRectFunc(rect, start, [rectTransformEndPosition, last = start]() mutable {
              return last = rectTransformEndPosition ? rectTransformEndPosition->AnchoredPosition() : last;
          }) {}
};

void MoveTransformWithCMR::MoveTransform(const Ref<Transform>& object, Vector3 start, Vector3 end,
                                         int travelDuration, float factor, Action<> onArrived) {
    // The factor goes in twice: the constructor needs it for the fixed control points, while
    // Launch sets the field from which the other kinds of record calculate theirs.
    Launch(std::make_shared<CMRMovingObject>(object, start, end, factor), travelDuration, factor,
           std::move(onArrived));
}

void MoveTransformWithCMR::MoveTransform(const Ref<Transform>& object, Vector3 start,
                                         const Ref<Transform>& end, int travelDuration, float factor,
                                         Action<> onArrived) {
    Launch(std::make_shared<CMRMovingObjectDynamic>(object, start, end), travelDuration, factor,
           std::move(onArrived));
}

void MoveTransformWithCMR::MoveTransform(const Ref<Transform>& object, Vector3 start,
                                         std::function<Vector3()> end, int travelDuration, float factor,
                                         Action<> onArrived) {
    Launch(std::make_shared<CMRMovingObjectFunc>(object, start, std::move(end)), travelDuration, factor,
           std::move(onArrived));
}

void MoveTransformWithCMR::MoveRectTransform(const Ref<RectTransform>& rect, Vector2 start, Vector2 end,
                                             int travelDuration, float factor, Action<> onArrived) {
    Launch(std::make_shared<CMRMovingRect>(rect, start, end, factor), travelDuration, factor,
           std::move(onArrived));
}

void MoveTransformWithCMR::MoveRectTransform(const Ref<RectTransform>& rect, Vector2 start,
                                             const Ref<RectTransform>& end, int travelDuration, float factor,
                                             Action<> onArrived) {
    Launch(std::make_shared<CMRMovingRectDynamic>(rect, start, end), travelDuration, factor,
           std::move(onArrived));
}

void MoveTransformWithCMR::MoveRectTransform(const Ref<RectTransform>& rect, Vector2 start,
                                             std::function<Vector2()> end, int travelDuration, float factor,
                                             Action<> onArrived) {
    Launch(std::make_shared<CMRMovingRectFunc>(rect, start, std::move(end)), travelDuration, factor,
           std::move(onArrived));
}

size_t MoveTransformWithCMR::WayAhead(const Transform& object, std::span<Vector3> way, float behind) const {
    if (way.empty()) {
        return 0;
    }
    for (const std::shared_ptr<ACMRMovingObject>& record : movingObjects) {
        // At most one record can pass this test for an object, since Launch hands on all its
        // earlier flights; the first match is therefore enough.
        if (record->Moved() == &object && !record->ObjectHasArrived() && !record->HandedOn()) {
            const ACMRMovingObject::Points& curve = record->Seen();
            // Halfway through, with 0.15 behind and five points, the shares are 0.35, 0.5125,
            // 0.675, 0.8375 and 1. Near the start the share is held at 0 so as not to reach before
            // the curve. A single point gets just the first share, and the minimum of one stretch
            // avoids a division by zero.
            const float done = std::max(record->Share() - behind, 0.f);
            const auto stretches = static_cast<float>(std::max<size_t>(way.size() - 1, 1));
            for (size_t point = 0; point < way.size(); ++point) {
                way[point] = curve.At(done + ((1 - done) * static_cast<float>(point) / stretches));
            }
            return way.size();
        }
    }
    return 0;
}

std::pair<Vector3, Vector3> MoveTransformWithCMR::CalculateControlPoints(Vector3 p1, Vector3 p2,
                                                                         float factor) {
    // Both points drop by the same amount, in proportion to the distance. From (0, 0) to (3, 4)
    // with a factor of 1 the distance is 5, giving P0 (0, -5) and P3 (3, -1). Lying lower than the
    // ends, they make the curve leave more steeply upwards and bow above the straight line.
    const Vector3 drop(0, -factor * Distance(p1, p2), 0);
    return {p1 + drop, p2 + drop};
}

void MoveTransformWithCMR::OnCreate() {
    AutoSingleton::OnCreate();
    GameEventSystem::Events().onClearLevel.AddListener({this, &MoveTransformWithCMR::OnClearLevel}, this);
}

void MoveTransformWithCMR::OnDestroy() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void MoveTransformWithCMR::OnUpdate() {
    // Backwards, so that what a callback adds waits for the next frame. A callback may also clear the list.
    for (size_t i = movingObjects.size(); i-- > 0 && i < movingObjects.size();) {
        // This copy keeps the record alive while its callback runs, even if the callback clears
        // the list.
        const std::shared_ptr<ACMRMovingObject> record = movingObjects[i];
        record->MoveObject(Time::Now());
        if (record->ObjectHasArrived()) {
            // Erased by identity and not by index, because the callback may have changed the list;
            // if the record is already gone, nothing happens.
            std::erase(movingObjects, record);
        }
    }
}

void MoveTransformWithCMR::Launch(std::shared_ptr<ACMRMovingObject> record, int travelDuration, float factor,
                                  Action<> onArrived) {
    record->travelDuration = travelDuration;
    record->controlPointInfluenceFactor = factor;
    // A record without an object skips the handing on below but is still added, so its callback
    // comes when the time is up.
    record->OnObjectArrived = std::move(onArrived);
    // An object follows its latest flight: one thrown again before it lands, as a pooled heart handed out
    // anew, would otherwise be pulled back and forth between its two ways. The earlier flight still runs to
    // its end and calls back.
    if (const Transform* moved = record->Moved()) {
        for (const std::shared_ptr<ACMRMovingObject>& earlier : movingObjects) {
            if (earlier->Moved() == moved) {
                earlier->HandOn();
            }
        }
    }
    // Placed at the start at once, so that the object is not seen at its old position until the
    // next update.
    record->SetObjectPosition(record->GetP1());
    movingObjects.push_back(std::move(record));
}
