#pragma once

#include "engine/tween/tween.h"
#include "framework/core/components/qxf_component.h"

namespace engine {
class Material;
}

/// Cuts a round hole into the image beside it, whose material has the shading `Hole`.
class HoledImage : public QXFComponent {
public:
    /// In the image's own units. The hole closes in on that radius, also while time stands still.
    void SetHole(Vector2 position, float radius, float softEdge);
    /// The hole goes there at once; one that is closing in goes on closing in, onto the new radius.
    void MoveHole(Vector2 position, float radius, float softEdge);

protected:
    void OnEnable() override;

private:
    float Extra() const { return extra; }
    void SetExtra(float value);
    void Show() const;

    Ref<Material> material;
    Vector2 position;
    float radius = 0;
    float softEdge = 0;
    float extra = 0;  ///< Beyond the radius, while it closes in.
    Tween shrink;
};
