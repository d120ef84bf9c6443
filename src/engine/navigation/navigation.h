#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A walk over the floor, as straight stretches between corners.
struct NavigationPath {
    enum class Status {
        Complete,
        /// The goal is on another island: the path ends as near to it as it can.
        Partial,
        /// One of the ends is nowhere near a floor. There are no corners.
        Invalid
    };

    bool IsValid() const { return status != Status::Invalid; }

    Status status = Status::Invalid;
    /// The start comes first, and no corner repeats the one before it.
    std::vector<Vector3> corners;
};

/// Questions about the floors of all the enabled `NavigationSurface`s.
class Navigation {
public:
    /// How far off the floor the ends of a path may lie. They are moved onto it.
    static constexpr float kSnapDistance = 1;

    /// The shortest path. Where surfaces overlap, it runs on the one that comes nearest to both ends.
    static NavigationPath FindPath(Vector3 from, Vector3 to);
    /// The nearest point of a floor, if one is within `radius`.
    static std::optional<Vector3> NearestPoint(Vector3 position, float radius);
    /// The nearest point on a floor's rim, however far it is.
    static std::optional<Vector3> NearestEdge(Vector3 position);
};

}  // namespace engine
