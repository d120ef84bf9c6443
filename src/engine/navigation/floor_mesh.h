#pragma once

#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/navigation/navigation.h"

namespace engine {

/// One surface's walkable polygons, and the searches over them. Only for this module's own use.
class FloorMesh {
public:
    /// Takes over the memory of a built tile.
    FloorMesh(unsigned char* tileData, int size);

    NavigationPath FindPath(Vector3 from, Vector3 to) const;
    std::optional<Vector3> NearestPoint(Vector3 position, float radius) const;
    std::optional<Vector3> NearestEdge(Vector3 position) const;

private:
    /// A point with the polygon that it lies on.
    struct Spot {
        Vector3 point;
        dtPolyRef polygon = 0;
    };
    /// A piece of the rim.
    struct Edge {
        Vector3 from;
        Vector3 to;
    };

    void FindRim();
    void FindBends();
    Vector3 CornerOf(const dtPoly& polygon, int index) const;
    int IslandOf(dtPolyRef polygon) const;
    void NumberIslands();
    /// With an island, only that one is searched.
    std::optional<Spot> NearestSpot(Vector3 position, float radius, std::optional<int> island = {}) const;
    Spot Inset(const Spot& spot) const;
    bool InSight(const Spot& from, Vector3 to) const;
    std::vector<Vector3> ShortestWay(const Spot& from, const Spot& to) const;
    std::vector<Vector3> WayThroughPolygons(const Spot& from, const Spot& to) const;

    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter everyPolygon;
    const dtMeshTile* tile = nullptr;
    std::vector<int> islands;  ///< By polygon index.
    std::vector<Edge> rim;
    /// Just off each corner that juts into the floor: the only places where a shortest path turns.
    std::vector<Spot> bends;
};

}  // namespace engine
