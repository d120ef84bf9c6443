#pragma once

#include "framework/core/components/qxf_component.h"

/// Moves its object by a share of what an anchor has moved, within optional bounds.
class ParallaxTransform : public QXFComponent {
public:
    static void Describe(Type<ParallaxTransform>& type);

    /// Measures from the present positions. Nothing happens without an anchor.
    void Initialize();

protected:
    Routine Init() override;
    void OnLateUpdate() override;

private:
    Ref<Transform> anchor;
    Vector3 translateFactor;
    bool useMinLocalPosition = false;
    Vector3 minLocalPosition;
    bool useMaxLocalPosition = false;
    Vector3 maxLocalPosition;
    bool initialized = false;
    Vector3 anchorStartPosition;  ///< In the world.
    Vector3 startPosition;        ///< Local.
};
