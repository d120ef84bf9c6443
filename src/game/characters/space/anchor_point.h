#pragma once

#include <optional>

#include "framework/core/prelude.h"

class PlaneProj;

/// A place near some object, and a direction to face there. Its positions read as zero until `Initialize`.
/// In content: `[x, y]` for the offset, or `{"screenOffset": [x, y], "forward": [x, y]}`.
class AnchorPoint {
public:
    static void Describe(Type<AnchorPoint>& type);
    void ReadFrom(const Node& node, Reader& reader);

    AnchorPoint() = default;
    /// A copy has no positions.
    AnchorPoint(const AnchorPoint& other) : screenOffset(other.screenOffset), forward(other.forward) {}
    AnchorPoint& operator=(const AnchorPoint& other);

    void Initialize(Vector2 baseScreenPosition, const Ref<PlaneProj>& planeProj);

    Vector2 ScreenPosition() const { return screenPos.value_or(Vector2()); }
    Vector3 WorldPosition() const { return worldPos.value_or(Vector3()); }
    Vector3 NavMeshPosition() const { return navMeshPos.value_or(Vector3()); }
    void SetScreenPosition(Vector2 position) { screenPos = position; }
    void SetWorldPosition(Vector3 position) { worldPos = position; }
    void SetNavMeshPosition(Vector3 position) { navMeshPos = position; }

    Vector2 ScreenOffset() const { return screenOffset; }
    /// Moves the positions along.
    void SetScreenOffset(Vector2 offset);

    /// A direction of no length becomes the one towards the viewer.
    Vector2 ScreenDirection();
    void SetScreenDirection(Vector2 direction) { forward = direction; }
    Vector3 WorldDirection() const { return {forward.x, 0, forward.y}; }
    Vector3 NavMeshDirection() const { return WorldDirection(); }

private:
    static constexpr Vector2 kTowardsViewer{0, -1};

    void PlaceAt(Vector2 screenPosition, const PlaneProj& planeProj);

    Vector2 screenOffset{0, -0.25f};
    Vector2 forward = kTowardsViewer;
    std::optional<Vector3> worldPos;
    std::optional<Vector3> navMeshPos;
    std::optional<Vector2> screenPos;
};
