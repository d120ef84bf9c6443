#pragma once

#include <array>
#include <functional>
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
    static constexpr float kAcross = 1.4f;
    static constexpr float kDeep = 0.45f;

    /// Whether a straight walk between two points keeps on the floor the whole way.
    using Straight = std::function<bool(Vector3 from, Vector3 to)>;

    struct Room;

    /// What planning a walk works in, kept by a walker from one plan to the next: once it has grown to the
    /// room's crowd, planning anew allocates nothing.
    class Buffers {
    public:
        Buffers();
        ~Buffers();
        Buffers(const Buffers&) = delete;
        Buffers& operator=(const Buffers&) = delete;

    private:
        friend class WalkRound;
        std::vector<Vector3> others;
        std::vector<Room> rooms;
        std::vector<Vector3> walk;
        std::array<std::vector<Vector3>, 2> ways;
        std::vector<Vector3> trial;
        std::vector<Vector3> best;
    };

    /// The corners of the walk, with detours round those who stay put. One who stands where the walk ends is
    /// not gone round: the walker goes to them. A walker who finds themself beside one steps round them. A
    /// detour goes straight from corner to corner, so it asks for no path: where it would leave the floor,
    /// the other way round is taken, or none.
    static std::vector<Vector3> Corners(std::vector<Vector3> corners, std::span<const Vector3> stayingPut,
                                        const Straight& straight);
    /// The same, in place, in the walker's own buffers.
    static void Corners(std::vector<Vector3>& corners, std::span<const Vector3> stayingPut,
                        const Straight& straight, Buffers& buffers);

    /// Whether a stretch of the walk passes inside the room kept round one who stays at `figure`.
    static bool Crosses(Vector3 from, Vector3 to, Vector3 figure);
};
