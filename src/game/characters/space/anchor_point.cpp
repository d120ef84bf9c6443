/*
 * Turns an offset from a base screen position into screen, world and navmesh positions, each
 * worked out from the one before. Placing sets the three together, and assignment clears them
 * together.
 */
#include "game/characters/space/anchor_point.h"

#include "engine/data/describe.h"
#include "game/characters/space/plane_proj.h"

void AnchorPoint::Describe(Type<AnchorPoint>& type) {
    type.Field("screenOffset", &AnchorPoint::screenOffset);
    type.Field("forward", &AnchorPoint::forward);
}
REGISTER_TYPE(AnchorPoint);

void AnchorPoint::ReadFrom(const Node& node, Reader& reader) {
    // A bare list is read as the offset alone, which leaves forward as it was.
    if (node.IsList()) {
        reader.Read(screenOffset, node);
    } else {
        reader.ReadFields(Instance::Of(*this), node);
    }
}

AnchorPoint& AnchorPoint::operator=(const AnchorPoint& other) {
    screenOffset = other.screenOffset;
    forward = other.forward;
    // Positions rest on a base that is not copied, so they stay empty until the next Initialize.
    screenPos.reset();
    worldPos.reset();
    navMeshPos.reset();
    return *this;
}

void AnchorPoint::Initialize(Vector2 baseScreenPosition, const Ref<PlaneProj>& planeProj) {
    PlaceAt(baseScreenPosition + screenOffset, *planeProj);
}

void AnchorPoint::PlaceAt(Vector2 screenPosition, const PlaneProj& planeProj) {
    screenPos = screenPosition;
    worldPos = planeProj.ScreenToWorld(screenPosition);
    navMeshPos = planeProj.WorldToNavmesh(*worldPos);
}

void AnchorPoint::SetScreenOffset(Vector2 offset) {
    // Moves by the difference, as the base is not kept: from an offset of (1, 2) to (4, 2) the
    // point shifts by (3, 0).
    const Vector2 shift = offset - std::exchange(screenOffset, offset);
    if (screenPos) {
        PlaceAt(*screenPos + shift, *PlaneProj::Instance());
    }
}

Vector2 AnchorPoint::ScreenDirection() {
    constexpr float kNoLength = 1e-10f;  // Squared.
    if (SquaredLength(forward) < kNoLength) {
        forward = kTowardsViewer;
    }
    return forward;
}
