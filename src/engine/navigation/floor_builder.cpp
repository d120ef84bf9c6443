/*
 * Turns a set of triangles into a FloorMesh by way of Recast's voxel grid. GridBounds checks the
 * corners and frames the walkable ones, Rasterize fills the grid and finds the open space above
 * the floor, BuildFloor shrinks that by the clearance, TracePolygons outlines what is left and
 * MakeFloor packs it for Detour. Each step needs the one before it, and a failure in any of them
 * surfaces as an exception from Require. The lengths given in cells or cell heights depend on the
 * cell size or on kCellHeight.
 */
#include "engine/navigation/floor_builder.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/navigation/floor_mesh.h"

namespace engine {
namespace {

// The constants counted in cell heights scale with this: a headroom of 20 is 1.0 in world units,
// and a step of 1 is 0.05.
constexpr float kCellHeight = 0.05f;
/// In cell heights: an obstacle less than this above the floor is in the way.
constexpr int kHeadroom = 20;
/// In cell heights: the highest step.
constexpr int kStep = 1;
/// In cells: how far a simplified rim may stray from the true one.
constexpr float kRimTolerance = 1.1f;
/// In cells: smaller islands are dropped, lest a path's end snap to a scrap between two obstacles.
constexpr int kSmallestIsland = 64;
// Also the most that Detour accepts in one polygon.
constexpr int kCornersPerPolygon = 6;
constexpr float kMostCellsPerSide = 8192;

// Recast's objects must go back through the free function that matches their allocation, so the
// deleter is given with each pointer.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool done, const char* problem) {
    if (!done) {
        throw std::runtime_error(problem);
    }
}

/// The box of cells round the walkable triangles, the lowest of which lies half way up a cell.
std::optional<Bounds> GridBounds(std::span<const FloorTriangle> triangles, float cellSize) {
    std::optional<Bounds> bounds;
    for (const FloorTriangle& triangle : triangles) {
        for (Vector3 corner : triangle.corners) {
            // Obstacles are checked as well, though only walkable corners widen the bounds. The
            // square also rules out finite but huge values: 1e20 squared overflows a float to
            // infinity.
            Require(std::isfinite(SquaredLength(corner)), "a corner is not a finite point");
            if (triangle.walkable) {
                bounds = bounds.value_or(Bounds{corner, corner});
                bounds->Encapsulate(corner);
            }
        }
    }
    if (bounds) {
        // Upwards the margin leaves room for obstacles within the headroom. Downwards it puts the
        // lowest walkable corner 20.5 cells above the grid's bottom, and it is this half that
        // MakeFloor takes off again.
        const Vector3 margin(2 * cellSize, (kHeadroom + 0.5f) * kCellHeight, 2 * cellSize);
        *bounds = {bounds->min - margin, bounds->max + margin};
    }
    return bounds;
}

Owned<rcCompactHeightfield> Rasterize(rcContext& context, std::span<const FloorTriangle> triangles,
                                      const Bounds& bounds, float cellSize) {
    const Vector3 cells = bounds.Size() / cellSize;
    // Has to come before the sizes are turned into integers. A zero, negative or NaN cell size
    // fails the first comparison; with cells of 0.25, a side must stay below 2048 units.
    Require(cellSize > 0 && std::max(cells.x, cells.z) < kMostCellsPerSide, "too large for its cell size");
    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *solid, CeilToInt(cells.x), CeilToInt(cells.z), &bounds.min.x,
                                &bounds.max.x, cellSize, kCellHeight),
            "out of memory");
    // Obstacles go in too, marked as not walkable, because they take away the space above the
    // floor. Recast reads each corner as three floats in a row, so Vector3 must be laid out that
    // way.
    for (const auto& [corners, walkable] : triangles) {
        Require(rcRasterizeTriangle(&context, &corners[0].x, &corners[1].x, &corners[2].x,
                                    walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, *solid, 0),
                "out of memory");
    }
    // Unmarks floor with less than 20 free cells above it: under a ceiling 0.9 up, which is 18
    // cells, nobody can walk.
    rcFilterWalkableLowHeightSpans(&context, kHeadroom, *solid);
    Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, kHeadroom, kStep, *solid, *open), "out of memory");
    return open;
}

Owned<rcPolyMesh> TracePolygons(rcContext& context, rcCompactHeightfield& open) {
    // The monotone division needs no distance field, so none is built beforehand.
    Require(rcBuildRegionsMonotone(&context, open, 0, kSmallestIsland, 0), "cannot divide it into regions");
    const Owned<rcContourSet> rims(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, open, kRimTolerance, 0, *rims), "cannot trace its rims");
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    // Without contours the mesh is left unbuilt with npolys at 0, for which BuildFloor returns
    // null.
    Require(rims->nconts == 0 || rcBuildPolyMesh(&context, *rims, kCornersPerPolygon, *polygons),
            "cannot divide it into polygons");
    return polygons;
}

std::shared_ptr<const FloorMesh> MakeFloor(rcPolyMesh& polygons) {
    // Detour's default filter passes only polygons with at least one flag set, so with 0 every
    // search would come back empty.
    std::fill_n(polygons.flags, polygons.npolys, 1);
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.cs = polygons.cs;
    params.ch = polygons.ch;
    std::copy_n(polygons.bmin, 3, params.bmin);
    std::copy_n(polygons.bmax, 3, params.bmax);
    // Polygons lie on the tops of cells: this brings them back to the floor's true height.
    params.bmin[1] -= kCellHeight / 2;
    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size), "it has too many corners");
    // The data now belongs to the FloorMesh, whose dtNavMesh frees it.
    return std::make_shared<FloorMesh>(data, size);
}

}  // namespace

std::shared_ptr<const FloorMesh> BuildFloor(std::span<const FloorTriangle> triangles, float cellSize,
                                            float clearance) {
    const std::optional<Bounds> bounds = GridBounds(triangles, cellSize);
    if (!bounds) {
        return nullptr;
    }
    rcContext context(false);
    const Owned<rcCompactHeightfield> open = Rasterize(context, triangles, *bounds, cellSize);
    // Clearance is rounded to whole cells: 0.4 with cells of 0.15 is 2.67, so 3 cells or 0.45 are
    // taken off, while less than half a cell takes off nothing. The division relies on Rasterize
    // having refused a cell size that is not positive.
    Require(rcErodeWalkableArea(&context, RoundToInt(std::max(clearance, 0.f) / cellSize), *open),
            "out of memory");
    const Owned<rcPolyMesh> polygons = TracePolygons(context, *open);
    return polygons->npolys > 0 ? MakeFloor(*polygons) : nullptr;
}

}  // namespace engine
