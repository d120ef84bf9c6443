#pragma once

#include <array>
#include <memory>
#include <span>

#include "engine/core/math.h"

namespace engine {

class FloorMesh;

struct FloorTriangle {
    std::array<Vector3, 3> corners;
    bool walkable;

    bool operator==(const FloorTriangle&) const = default;
};

/// Null when nothing is left to walk on. Throws if the geometry or the settings are unusable.
std::shared_ptr<const FloorMesh> BuildFloor(std::span<const FloorTriangle> triangles, float cellSize,
                                            float clearance);

}  // namespace engine
