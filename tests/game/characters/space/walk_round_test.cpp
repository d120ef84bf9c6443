#include "game/characters/space/walk_round.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

/// Every allocation made through `new` in this program, counted so that a test can see a stretch make none.
std::atomic<long> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

// Every other plain form too, so that nothing is freed by another allocator than the one that made it.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

namespace {

/// A floor with no furniture, from -10 to 10 each way: a straight walk keeps on it between two points on it.
WalkRound::Straight OpenFloor() {
    return [](Vector3 from, Vector3 to) {
        const auto onFloor = [](Vector3 point) { return std::abs(point.x) <= 10 && std::abs(point.z) <= 10; };
        return onFloor(from) && onFloor(to);
    };
}

/// Whether some stretch of the walk passes inside the room kept round the figure.
bool PassesThrough(const std::vector<Vector3>& corners, Vector3 figure) {
    for (size_t i = 1; i < corners.size(); ++i) {
        if (WalkRound::Crosses(corners[i - 1], corners[i], figure)) {
            return true;
        }
    }
    return false;
}

TEST(WalkRoundTest, AWalkAlongARowGoesInFrontOfThoseSeatedThere) {
    const std::vector<Vector3> seated{{-2, 0, 0}, {2, 0, 0}};
    const std::vector<Vector3> walk = WalkRound::Corners({{-6, 0, 0.1f}, {6, 0, 0.1f}}, seated, OpenFloor());
    EXPECT_GT(walk.size(), 2);
    EXPECT_EQ(walk.front(), Vector3(-6, 0, 0.1f));
    EXPECT_EQ(walk.back(), Vector3(6, 0, 0.1f));
    for (const Vector3& figure : seated) {
        EXPECT_FALSE(PassesThrough(walk, figure));
    }
    // In front: nearer to the viewer, at a smaller depth, and never behind them.
    EXPECT_TRUE(std::ranges::all_of(walk, [](const Vector3& corner) { return corner.z <= 0.1f; }));
    EXPECT_TRUE(
        std::ranges::any_of(walk, [](const Vector3& corner) { return corner.z < -WalkRound::kDeep; }));
}

TEST(WalkRoundTest, BehindThemOnlyWhereTheFloorInFrontIsMissing) {
    // The floor ends just in front of the figure.
    const auto shallow = [](Vector3 from, Vector3 to) { return from.z >= -0.2f && to.z >= -0.2f; };
    const std::vector<Vector3> behind = WalkRound::Corners({{-6, 0, 0}, {6, 0, 0}}, {{{0, 0, 0}}}, shallow);
    EXPECT_FALSE(PassesThrough(behind, {0, 0, 0}));
    EXPECT_TRUE(
        std::ranges::any_of(behind, [](const Vector3& corner) { return corner.z > WalkRound::kDeep; }));
}

TEST(WalkRoundTest, LeavesAloneWhatItCannotOrNeedNotGoRound) {
    const std::vector<Vector3> straight{{-6, 0, 0}, {6, 0, 0}};
    // Clear of the walk.
    EXPECT_EQ(WalkRound::Corners(straight, {{{0, 0, 3}}}, OpenFloor()), straight);
    // Where the walk ends: the walker goes to them.
    EXPECT_EQ(WalkRound::Corners(straight, {{{6.5f, 0, 0}}}, OpenFloor()), straight);
    // Nowhere to go round, in front or behind.
    const auto narrow = [](Vector3 from, Vector3 to) {
        return std::abs(from.z) <= 0.2f && std::abs(to.z) <= 0.2f;
    };
    EXPECT_EQ(WalkRound::Corners(straight, {{{0, 0, 0}}}, narrow), straight);
}

TEST(WalkRoundTest, AWalkStraightTowardsSomeoneGoesRoundTheirSide) {
    const std::vector<Vector3> walk = WalkRound::Corners({{0, 0, -6}, {0, 0, 6}}, {{{0, 0, 0}}}, OpenFloor());
    EXPECT_FALSE(PassesThrough(walk, {0, 0, 0}));
    EXPECT_TRUE(std::ranges::any_of(
        walk, [](const Vector3& corner) { return std::abs(corner.x) > WalkRound::kAcross; }));
}

TEST(WalkRoundTest, ThoseWhoseRoomsTouchAreGoneRoundTogether) {
    // Seated just far enough apart for a walker to squeeze between, and yet at the depth of either.
    const std::vector<Vector3> seated{{-WalkRound::kAcross, 0, 0}, {WalkRound::kAcross, 0, 0}};
    const std::vector<Vector3> walk = WalkRound::Corners({{0, 0, -3}, {0, 0, 3}}, seated, OpenFloor());
    for (const Vector3& figure : seated) {
        EXPECT_FALSE(PassesThrough(walk, figure));
    }
    EXPECT_TRUE(std::ranges::any_of(
        walk, [](const Vector3& corner) { return std::abs(corner.x) > 2 * WalkRound::kAcross; }));
}

TEST(WalkRoundTest, APathThatTurnsBesideSomeoneIsGoneRoundWhole) {
    // The path turns at a corner of the floor inside the room kept round the figure.
    const std::vector<Vector3> path{{-6, 0, 0}, {-0.5f, 0, 0.2f}, {0, 0, 6}};
    const std::vector<Vector3> walk = WalkRound::Corners(path, {{{0, 0, 0}}}, OpenFloor());
    EXPECT_FALSE(PassesThrough(walk, {0, 0, 0}));
    EXPECT_EQ(walk.front(), path.front());
    EXPECT_EQ(walk.back(), path.back());
}

TEST(WalkRoundTest, PlanningAnewInAWalkersOwnBuffersAllocatesNothing) {
    // A crowded room: a row of seats, a line at a desk and a few standing about, and walks that cross it.
    std::vector<Vector3> crowd;
    for (int i = 0; i < 6; ++i) {
        crowd.emplace_back(-7.5f + 3 * static_cast<float>(i), 0, 0);
        crowd.emplace_back(-6 + 1.5f * static_cast<float>(i), 0, 4);
    }
    crowd.insert(crowd.end(), {{-3, 0, -4}, {3, 0, -4}, {0, 0, 7}});
    const std::vector<std::vector<Vector3>> walks{
        {{-9, 0, 0.1f}, {9, 0, 0.1f}}, {{0, 0, -9}, {0.5f, 0, 2}, {0, 0, 9}}, {{-9, 0, 4}, {9, 0, -3}}};
    const WalkRound::Straight floor = OpenFloor();
    WalkRound::Buffers buffers;
    std::vector<Vector3> corners;
    corners.reserve(64);
    const auto planAll = [&](size_t inRoom) {
        for (const std::vector<Vector3>& walk : walks) {
            corners.assign(walk.begin(), walk.end());
            WalkRound::Corners(corners, std::span(crowd).first(inRoom), floor, buffers);
        }
    };
    // Once the buffers have held the whole crowd, the room filling and emptying again costs nothing.
    planAll(crowd.size());
    const long before = allocations;
    for (size_t inRoom = crowd.size(); inRoom > 0; --inRoom) {
        planAll(inRoom);
    }
    for (size_t inRoom = 1; inRoom <= crowd.size(); ++inRoom) {
        planAll(inRoom);
    }
    EXPECT_EQ(allocations - before, 0);
    // And the plans are those made without the buffers.
    for (const std::vector<Vector3>& walk : walks) {
        corners.assign(walk.begin(), walk.end());
        WalkRound::Corners(corners, crowd, floor, buffers);
        EXPECT_EQ(corners, WalkRound::Corners(walk, crowd, floor));
    }
}

}  // namespace
