#pragma once

#include "framework/core/components/qxf_component.h"

/// Grows or moves its object when an animation or a designer's hook asks.
class TransformModifier : public QXFComponent {
public:
    static void Describe(Type<TransformModifier>& type);

    /// Adds `value` to the local scale on every axis.
    void AddScale(float value);
    /// Puts its object where `point` is in the world.
    void SetPosition(Ref<Transform> point);
};
