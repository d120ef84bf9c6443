/*
 * Answers path and nearest-point queries on one Detour tile. The constructor prepares what the
 * searches share: an island number for each polygon, the rim edges, and the bends just off the
 * corners that jut into the floor. FindPath snaps both ends to the floor, tries ShortestWay from
 * bend to bend along lines of sight, and falls back on WayThroughPolygons, Detour's own search.
 * The queries are const and leave the prepared data as it is.
 */
#include "engine/navigation/floor_mesh.h"

#include <cfloat>

namespace engine {
namespace {

// Detour's limit on the nodes of one search. kLongestCorridor bounds both the polygons and the
// corners of a path found by WayThroughPolygons.
constexpr int kSearchNodes = 2048;
constexpr int kLongestCorridor = 512;
/// Lines of sight that graze the rim itself would fail by rounding.
constexpr float kBendOffset = 0.01f;
/// Corners nearer to each other than this count as one.
constexpr float kSameCorner = 1e-3f;

// For a segment from (0, 0, 0) to (4, 0, 0) and a position of (1, 0, 3) the share is 4 / 16,
// giving (1, 0, 0). FLT_MIN stands in for the length of a segment without any, so that 0 is not
// divided by 0.
Vector3 NearestOnSegment(Vector3 from, Vector3 to, Vector3 position) {
    return Lerp(from, to, Dot(position - from, to - from) / std::max(SquaredLength(to - from), FLT_MIN));
}

}  // namespace

FloorMesh::FloorMesh(unsigned char* tileData, int size) {
    // The flag makes the mesh free tileData when it is destroyed. The query keeps a pointer to the
    // mesh, so the two must live and stay together.
    if (dtStatusFailed(mesh.init(tileData, size, DT_TILE_FREE_DATA)) ||
        dtStatusFailed(query.init(&mesh, kSearchNodes))) {
        throw std::runtime_error("its polygons are unusable");
    }
    // Through a const mesh, because Detour's non-const getTile is private. The steps below all
    // read tile, and FindBends needs the edges from FindRim.
    tile = std::as_const(mesh).getTile(0);
    NumberIslands();
    FindRim();
    FindBends();
}

Vector3 FloorMesh::CornerOf(const dtPoly& polygon, int index) const {
    // The remainder lets callers ask for side + 1 on the last side: in a polygon of 5 corners,
    // index 5 is corner 0 again.
    const float* xyz = &tile->verts[3 * polygon.verts[index % polygon.vertCount]];
    return {xyz[0], xyz[1], xyz[2]};
}

int FloorMesh::IslandOf(dtPolyRef polygon) const {
    return islands[mesh.decodePolyIdPoly(polygon)];
}

// Floods from each polygon not yet numbered and names the island after the first one found. If 0
// touches 1 and 2 touches 3, the numbers are 0, 0, 2, 2. A polygon may be pending several times;
// the check for a number already given skips the repeats and ends the loop.
void FloorMesh::NumberIslands() {
    islands.assign(tile->header->polyCount, -1);
    for (int first = 0; first < tile->header->polyCount; ++first) {
        std::vector<int> pending{first};
        while (!pending.empty()) {
            const int index = pending.back();
            pending.pop_back();
            if (islands[index] >= 0) {
                continue;
            }
            islands[index] = first;
            const dtPoly& polygon = tile->polys[index];
            for (int side = 0; side < polygon.vertCount; ++side) {
                // Detour stores a neighbour as its index plus one, so 0 means that nothing adjoins
                // this side.
                if (polygon.neis[side] != 0) {
                    pending.push_back(polygon.neis[side] - 1);
                }
            }
        }
    }
}

void FloorMesh::FindRim() {
    for (const dtPoly& polygon : std::span(tile->polys, tile->header->polyCount)) {
        for (int side = 0; side < polygon.vertCount; ++side) {
            if (polygon.neis[side] == 0) {
                rim.push_back({CornerOf(polygon, side), CornerOf(polygon, side + 1)});
            }
        }
    }
}

void FloorMesh::FindBends() {
    for (const Edge& in : rim) {
        for (const Edge& out : rim) {
            // Exact comparison works because adjoining edges read the same stored vertex.
            if (in.to != out.from) {
                continue;
            }
            const Vector3 arriving = Normalized(in.to - in.from);
            const Vector3 leaving = Normalized(out.to - out.from);
            // Only corners where the floor reaches round an obstacle pass. Arriving along (1, 0,
            // 0) and leaving along (0, 0, 1) gives y = -1, so it is kept, and the point moves
            // along (1, 0, -1), away from the obstacle. A straight continuation gives 0 and is
            // skipped.
            if (Cross(arriving, leaving).y >= 0) {
                continue;
            }
            const Vector3 point = in.to + Normalized(arriving - leaving) * kBendOffset;
            if (const std::optional<Spot> spot = NearestSpot(point, kBendOffset)) {
                bends.push_back(*spot);
            }
        }
    }
}

// Tries every polygon and shrinks the radius to the best distance so far. A point exactly at the
// radius still counts, and of equally near polygons the last wins. Height is part of the distance,
// which tells floors above one another apart.
std::optional<FloorMesh::Spot> FloorMesh::NearestSpot(Vector3 position, float radius,
                                                      std::optional<int> island) const {
    std::optional<Spot> best;
    for (int index = 0; index < tile->header->polyCount; ++index) {
        if (island && islands[index] != *island) {
            continue;
        }
        Spot spot{.polygon = mesh.getPolyRefBase(tile) | index};
        if (dtStatusFailed(query.closestPointOnPoly(spot.polygon, &position.x, &spot.point.x, nullptr))) {
            continue;
        }
        const float distance = Distance(spot.point, position);
        if (distance <= radius) {
            radius = distance;
            best = spot;
        }
    }
    return best;
}

std::optional<Vector3> FloorMesh::NearestPoint(Vector3 position, float radius) const {
    const std::optional<Spot> spot = NearestSpot(position, radius);
    return spot ? std::optional(spot->point) : std::nullopt;
}

std::optional<Vector3> FloorMesh::NearestEdge(Vector3 position) const {
    std::optional<Vector3> best;
    float bestDistance = FLT_MAX;
    for (const Edge& edge : rim) {
        const Vector3 point = NearestOnSegment(edge.from, edge.to, position);
        if (Distance(point, position) < bestDistance) {
            bestDistance = Distance(point, position);
            best = point;
        }
    }
    return best;
}

NavigationPath FloorMesh::FindPath(Vector3 from, Vector3 to) const {
    const std::optional<Spot> start = NearestSpot(from, Navigation::kSnapDistance);
    // Looks at any distance but only on the start's island, so that the end can be reached. If the
    // target is on another island, the path leads to the nearest point on this side and is marked
    // Partial.
    const std::optional<Spot> end = start ? NearestSpot(to, FLT_MAX, IslandOf(start->polygon)) : std::nullopt;
    if (!end) {
        return {};
    }
    const std::optional<Spot> goal = NearestSpot(to, Navigation::kSnapDistance);
    const bool complete = goal && IslandOf(goal->polygon) == IslandOf(start->polygon);
    std::vector<Vector3> corners = ShortestWay(*start, *end);
    if (corners.empty()) {
        corners = WayThroughPolygons(*start, *end);
    }
    const auto repeats = [](Vector3 a, Vector3 b) { return Distance(a, b) < kSameCorner; };
    // Stops can nearly coincide, as when start and end are the same place, which leaves a single
    // corner.
    corners.erase(std::unique(corners.begin(), corners.end(), repeats), corners.end());
    return {complete ? NavigationPath::Status::Complete : NavigationPath::Status::Partial,
            std::move(corners)};
}

bool FloorMesh::InSight(const Spot& from, Vector3 to) const {
    dtRaycastHit hit{};
    query.raycast(from.polygon, &from.point.x, &to.x, &everyPolygon, 0, &hit);
    // Detour reports FLT_MAX when the ray gets to its end without meeting a rim. If the call
    // fails, t stays 0 and the view counts as blocked.
    return hit.t == FLT_MAX;
}

// An end that was snapped lies on the very rim, and would see nothing from there.
FloorMesh::Spot FloorMesh::Inset(const Spot& spot) const {
    const dtPoly& polygon = tile->polys[mesh.decodePolyIdPoly(spot.polygon)];
    Vector3 sum;
    for (int i = 0; i < polygon.vertCount; ++i) {
        sum += CornerOf(polygon, i);
    }
    // The polygon is convex, so moving towards the mean of its corners stays inside it and the
    // reference remains right.
    return {MoveTowards(spot.point, sum / static_cast<float>(polygon.vertCount), kBendOffset), spot.polygon};
}

// A search from polygon to polygon may pass an obstacle on the longer side, so this one goes from bend to
// bend along lines of sight. Empty if it finds no way.
std::vector<Vector3> FloorMesh::ShortestWay(const Spot& from, const Spot& to) const {
    struct Stop {
        Spot spot;
        float walked = FLT_MAX;
        const Stop* previous = nullptr;
        bool settled = false;
    };
    // The start is stop 0 and the end stop 1, with the bends after them. The list must be complete
    // before last is bound, since last and the previous pointers refer into it and growth would
    // move the stops.
    std::vector<Stop> stops{{Inset(from), 0}, {Inset(to)}};
    for (const Spot& bend : bends) {
        stops.push_back({bend});
    }
    const Stop& last = stops[1];
    // Distance walked plus the straight line to the end, which never exceeds the true remainder,
    // so the end is settled by its shortest way.
    const auto estimate = [&](const Stop& stop) {
        return stop.settled ? FLT_MAX : stop.walked + Distance(stop.spot.point, last.spot.point);
    };
    while (!last.settled) {
        Stop& here = *std::ranges::min_element(stops, {}, estimate);
        // Stops not yet reached also come to FLT_MAX, as adding a distance to it is lost in
        // rounding. This minimum therefore means that no reachable stop is left.
        if (estimate(here) == FLT_MAX) {
            return {};
        }
        here.settled = true;
        for (Stop& next : stops) {
            const float walked = here.walked + Distance(here.spot.point, next.spot.point);
            // Sight is tested last because the ray costs far more than the comparisons.
            if (!next.settled && walked < next.walked && InSight(here.spot, next.spot.point)) {
                next.walked = walked;
                next.previous = &here;
            }
        }
    }
    // Built from the end backwards, with the true ends in place of the inset ones. If the start
    // sees the end directly, the loop adds nothing and the path is just the two points.
    std::vector<Vector3> corners{to.point};
    for (const Stop* stop = last.previous; stop->previous; stop = stop->previous) {
        corners.push_back(stop->spot.point);
    }
    corners.push_back(from.point);
    std::ranges::reverse(corners);
    return corners;
}

// For gaps too narrow to see through.
std::vector<Vector3> FloorMesh::WayThroughPolygons(const Spot& from, const Spot& to) const {
    std::array<dtPolyRef, kLongestCorridor> corridor{};
    int length = 0;
    query.findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &everyPolygon, corridor.data(),
                   &length, kLongestCorridor);
    std::vector<Vector3> corners(kLongestCorridor, from.point);
    int count = 0;
    query.findStraightPath(&from.point.x, &to.point.x, corridor.data(), length, &corners[0].x, nullptr,
                           nullptr, &count, kLongestCorridor);
    // Detour fills the corners as plain floats, three to each. If it finds none, the one that
    // stays is the starting point, so the path is never empty.
    corners.resize(std::max(count, 1));
    return corners;
}

}  // namespace engine
