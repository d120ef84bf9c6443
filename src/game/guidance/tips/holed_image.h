#pragma once

#include "framework/core/components/qxf_component.h"

namespace engine {
class Material;
}

/// Cuts a round hole into the image beside it, whose material has the shading `Hole`.
class HoledImage : public QXFComponent {
public:
    /// In the image's own units. The hole closes in on that radius, also while time stands still.
    void SetHole(Vector2 position, float radius, float softEdge);

protected:
    void OnEnable() override;

private:
    Ref<Material> material;
};
