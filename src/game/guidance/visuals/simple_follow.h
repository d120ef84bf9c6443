#pragma once

#include "framework/core/prelude.h"

/// Keeps its object at an offset from another one, along every axis or only one of them.
class SimpleFollow : public Component {
public:
    enum class AxisFollow { All = 0, X = 1, Y = 2, Z = 3 };

    static void Describe(Type<SimpleFollow>& type);

    Ref<Transform> anchor;
    Vector3 offset{0};  ///< World units; turned with the anchor when `rotationOffset` is set.
    bool rotationOffset = false;
    AxisFollow axisFollow = AxisFollow::All;
    Vector3 localPosOnLockedAxis{0};  ///< Where it stays on the axes that it does not follow.

protected:
    void OnUpdate() override;
};
