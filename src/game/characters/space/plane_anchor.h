#pragma once

#include "game/characters/space/anchor_reference.h"

namespace engine {
class SpriteRenderer;
}

/// Draws a sprite that is off the floor, such as a lamp or a dish on a shelf, at the depth of a floor point.
class PlaneAnchor : public Component {
public:
    static void Describe(Type<PlaneAnchor>& type);

    void Apply(const Ref<PlaneProj>& planeProj);
    const Ref<engine::SpriteRenderer>& SpriteRenderer();

    AnchorReference OffsetAnchor{"OffsetAnchor"};  ///< Its first point gives the depth.

protected:
    void OnEnable() override;

private:
    Routine ApplyAtEndOfFrame();

    Ref<engine::SpriteRenderer> _spriteRenderer;
};
