#pragma once

#include <span>

#include "framework/core/components/singleton.h"

/// Throws objects along arcs, and calls back when each has arrived. Durations are milliseconds of scaled
/// time. A `factor` of 0 gives a straight line, and a negative one an arc that sags. An end that is an object
/// or a function is followed as it moves.
class MoveTransformWithCMR : public AutoSingleton<MoveTransformWithCMR> {
public:
    void MoveTransform(const Ref<Transform>& object, Vector3 start, Vector3 end, int travelDuration,
                       float factor, Action<> onArrived);
    void MoveTransform(const Ref<Transform>& object, Vector3 start, const Ref<Transform>& end,
                       int travelDuration, float factor, Action<> onArrived);
    void MoveTransform(const Ref<Transform>& object, Vector3 start, std::function<Vector3()> end,
                       int travelDuration, float factor, Action<> onArrived);

    /// These move the anchored position.
    void MoveRectTransform(const Ref<RectTransform>& rect, Vector2 start, Vector2 end, int travelDuration,
                           float factor, Action<> onArrived);
    void MoveRectTransform(const Ref<RectTransform>& rect, Vector2 start, const Ref<RectTransform>& end,
                           int travelDuration, float factor, Action<> onArrived);
    void MoveRectTransform(const Ref<RectTransform>& rect, Vector2 start, std::function<Vector2()> end,
                           int travelDuration, float factor, Action<> onArrived);

    /// Where the object passes from `behind` (a share of its whole flight) before where it is to its end, at
    /// as many moments as `way` holds, evenly spread over that and written into it, in the terms it is moved
    /// in (the anchored position, for a rect). Its curve is the one it was last moved on, so a moving end is
    /// not asked again. Returns how many were written: none when it is not being moved.
    size_t WayAhead(const Transform& object, std::span<Vector3> way, float behind = 0) const;

    /// The outer control points, P0 and P3.
    static std::pair<Vector3, Vector3> CalculateControlPoints(Vector3 p1, Vector3 p2, float factor);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    class ACMRMovingObject;
    class CMRMovingObject;
    class CMRMovingRect;
    class CMRMovingObjectFunc;
    class CMRMovingObjectDynamic;
    class CMRMovingRectFunc;
    class CMRMovingRectDynamic;

    void Launch(std::shared_ptr<ACMRMovingObject> record, int travelDuration, float factor,
                Action<> onArrived);
    void OnClearLevel() { movingObjects.clear(); }

    std::vector<std::shared_ptr<ACMRMovingObject>> movingObjects;
};
