#pragma once

#include "framework/core/prelude.h"

namespace engine {
class Camera;
}
class Customer;

/// Lays out what shows over the guests' heads, their hearts, balloons and work clocks (a clock on its guest's
/// hearts), once a frame after each has followed its figure. Guests who stay put come first, nearer ones
/// before farther ones, then those who walk; a guest's hearts and balloon that would meet those of one laid
/// out before rise above them, so that each reads as one guest's, a walking guest's over the seated ones'.
/// A row of hearts that would lie over Kessa is drawn under her, as the guest's own figure is; a balloon or a
/// work clock, which the player must read to serve, is drawn over her as over every figure. The floor's
/// messages then stand clear of all of it, of every guest's head and of Kessa, and where they can of the
/// guests' bodies.
class Overheads {
public:
    /// World units kept between what shows over two guests, one above the other.
    static constexpr float kGap = 0.08f;
    /// And side by side: rows of hearts closer than about a heart read as one row.
    static constexpr float kGapAside = 0.4f;

    static void LayOut();

    /// Round what shows over `guest`, their hearts, balloon and work clock, in the room's world as `camera`
    /// sees it, where they were last laid out; none while nothing does.
    static std::optional<engine::Bounds> Over(Customer& guest, const engine::Camera& camera);

private:
    static void LayOutOverGuests(const engine::Camera& camera);
    /// A flying heart crosses under every row of hearts, balloon and work clock that it meets.
    static void KeepFlyingHeartsUnderRows();
};
