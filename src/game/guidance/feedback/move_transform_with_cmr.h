#pragma once

#include "framework/core/components/singleton.h"

/// Throws objects along arcs, and calls back when each has arrived. Durations are milliseconds.
class MoveTransformWithCMR : public AutoSingleton<MoveTransformWithCMR> {
public:
    void MoveTransform(const Ref<Transform>& object, Vector3 start, Vector3 end, int travelDuration,
                       float factor, Action<> onArrived);
    void MoveTransform(const Ref<Transform>& object, Vector3 start, std::function<Vector3()> end,
                       int travelDuration, float factor, Action<> onArrived);
};
