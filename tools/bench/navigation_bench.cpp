/*
 * Times building a navigation surface and finding a path on it. Both benchmarks use the same
 * furnished room, built once before the timed loop and destroyed after it, so that no room is left
 * standing for the next benchmark.
 */
#include <benchmark/benchmark.h>

#include "engine/navigation/navigation.h"
#include "engine/navigation/navigation_surface.h"
#include "engine/scene/scenes.h"

using namespace engine;

static void AddSheet(Rect area, bool walkable, const Ref<Transform>& room) {
    const auto sheet = SceneObject::Create("Sheet", room)->Add<NavigationGeometry>();
    const float y = walkable ? 0 : 0.25f;
    const Vector2 min = area.Min();
    const Vector2 max = area.Max();
    // The area's y becomes the world's z, so the sheet lies flat; the two triangles share the
    // diagonal from corner 0 to corner 2. Obstacles lie 0.25 above the floor.
    sheet->vertices = {{min.x, y, min.y}, {max.x, y, min.y}, {max.x, y, max.y}, {min.x, y, max.y}};
    sheet->indices = {0, 1, 2, 0, 2, 3};
    sheet->walkable = walkable;
}

/// A floor as wide as the widest screen, with twelve tables.
static Ref<NavigationSurface> FurnishedRoom() {
    const auto room = SceneObject::Create("Room")->Add<NavigationSurface>();
    AddSheet({0, 0, 22, 8}, true, room->GetTransform());
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            // Each row is shifted by one more unit, so the tables don't line up. The last one, row
            // 2 and column 3, starts at x 18.5 and z 5.6 and ends at 20.5 and 6.6, inside the
            // floor of 22 by 8.
            AddSheet({1.5f + 5 * column + row, 1 + 2.3f * row, 2, 1}, false, room->GetTransform());
        }
    }
    room->Build();
    return room;
}

static void RebuildARoomsFloor(benchmark::State& state) {
    const auto room = FurnishedRoom();
    for (auto _ : state) {
        room->Build();
    }
    DestroyNow(room->Owner());
}
BENCHMARK(RebuildARoomsFloor)->Unit(benchmark::kMillisecond);

static void FindAPathAcrossARoom(benchmark::State& state) {
    const auto room = FurnishedRoom();
    for (auto _ : state) {
        // Both ends are on open floor near opposite corners, so the path has to cross all three
        // rows of tables.
        benchmark::DoNotOptimize(Navigation::FindPath({0.5f, 0, 0.5f}, {21, 0, 7.5f}));
    }
    DestroyNow(room->Owner());
}
BENCHMARK(FindAPathAcrossARoom)->Unit(benchmark::kMicrosecond);
