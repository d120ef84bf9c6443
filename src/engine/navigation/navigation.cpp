/*
 * Answers path and nearest-point questions by asking the floors that `NavigationSurface::Floors`
 * hands out and keeping the best answer. Floors come in the order their surfaces were enabled, and
 * a tie stays with the earlier one. Nothing is cached here, and a question may first make a
 * standalone surface rebuild itself.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/floor_mesh.h"
#include "engine/navigation/navigation_surface.h"

namespace engine {
namespace {

/// A later surface must fit better by this much to take a path from an earlier one.
constexpr float kClearlyNearer = 0.01f;

void KeepNearer(std::optional<Vector3>& best, std::optional<Vector3> candidate, Vector3 position) {
    if (candidate && (!best || Distance(*candidate, position) < Distance(*best, position))) {
        best = candidate;
    }
}

float Misfit(const NavigationPath& path, Vector3 from, Vector3 to) {
    return Distance(path.corners.front(), from) + Distance(path.corners.back(), to);
}

}  // namespace

NavigationPath Navigation::FindPath(Vector3 from, Vector3 to) {
    NavigationPath best;
    // A goal out of reach of the floors returns the invalid path before any path search is run.
    if (!NearestPoint(to, kSnapDistance)) {
        return best;
    }
    for (const FloorMesh* floor : NavigationSurface::Floors()) {
        NavigationPath path = floor->FindPath(from, to);
        if (!path.IsValid()) {
            continue;
        }
        // With an earlier misfit of 0.2, a later path at 0.195 loses, as 0.205 is not below 0.2;
        // at 0.18 it wins.
        if (!best.IsValid() || Misfit(path, from, to) + kClearlyNearer < Misfit(best, from, to)) {
            best = std::move(path);
        }
    }
    return best;
}

std::optional<Vector3> Navigation::NearestPoint(Vector3 position, float radius) {
    std::optional<Vector3> best;
    for (const FloorMesh* floor : NavigationSurface::Floors()) {
        KeepNearer(best, floor->NearestPoint(position, radius), position);
    }
    return best;
}

std::optional<Vector3> Navigation::NearestEdge(Vector3 position) {
    std::optional<Vector3> best;
    for (const FloorMesh* floor : NavigationSurface::Floors()) {
        KeepNearer(best, floor->NearestEdge(position), position);
    }
    return best;
}

}  // namespace engine
