#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "framework/core/prelude.h"

/// Keeps a walk clear of the figures who stay where they are: seated, lying, standing in a line. A walker who
/// passes as deep as one of them would be drawn inside them, whichever of the two is drawn first, so the walk
/// goes round them: in front where it can, at a depth that reads as in front.
///
/// Positions are on the navigation floor: x across, z the depth.
class WalkRound {
public:
    /// How far to either side of a figure who stays put a walker's feet must keep, and how far in front or
    /// behind, in world units: within that, the two bodies would be drawn one inside the other.
    static constexpr float kAcross = 1.3f;
    static constexpr float kDeep = 0.45f;

    /// The corners of a complete walk between two points of the floor, or nothing.
    using FindPath = std::function<std::optional<std::vector<Vector3>>(Vector3 from, Vector3 to)>;

    /// The corners of the walk, with detours round those who stay put. One who stands where the walk ends is
    /// not gone round: the walker goes to them. A walker who finds themself beside one steps round them.
    static std::vector<Vector3> Corners(std::vector<Vector3> corners, std::span<const Vector3> stayingPut,
                                        const FindPath& findPath);

    /// Whether a stretch of the walk passes inside the room kept round one who stays at `figure`.
    static bool Crosses(Vector3 from, Vector3 to, Vector3 figure);
};
