/*
 * Gathers triangles from `NavigationGeometry` components and turns them into one floor for each
 * surface. `OnEnable` and `OnDisable` keep the list that `Floors` walks. `Build` collects what
 * `Takes` grants the surface and replaces the floor unless triangles and settings match the last
 * build. `Floors` itself builds a standalone surface whose world matrix has changed, while the
 * others wait for a call of `Build`.
 */
#include "engine/navigation/navigation_surface.h"

#include "engine/core/log.h"
#include "engine/data/describe.h"
#include "engine/navigation/floor_builder.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// The list is allocated once and never freed, so it is still there for surfaces that go away while
// the program exits.
std::vector<Ref<NavigationSurface>>& EnabledSurfaces() {
    static auto* surfaces = new std::vector<Ref<NavigationSurface>>;
    return *surfaces;
}

void AddTriangles(const NavigationGeometry& geometry, std::vector<FloorTriangle>& triangles) {
    const auto isVertex = [&](int index) { return index >= 0 && index < std::ssize(geometry.vertices); };
    // One bad index rejects the whole component, but the others still add theirs. Empty indices
    // pass and add nothing.
    if (geometry.indices.size() % 3 != 0 || !std::ranges::all_of(geometry.indices, isVertex)) {
        LogError(Format("{}: the navigation indices do not make triangles", geometry.DebugPath()));
        return;
    }
    const auto corner = [&](size_t i) {
        return geometry.GetTransform()->ToWorld(geometry.vertices[geometry.indices[i]]);
    };
    for (size_t i = 0; i < geometry.indices.size(); i += 3) {
        triangles.push_back({{corner(i), corner(i + 1), corner(i + 2)}, geometry.walkable});
    }
}

}  // namespace

void NavigationGeometry::Describe(Type<NavigationGeometry>& type) {
    type.Field("vertices", &NavigationGeometry::vertices);
    type.Field("indices", &NavigationGeometry::indices);
    type.Field("walkable", &NavigationGeometry::walkable);
}
REGISTER_TYPE(NavigationGeometry);

void NavigationSurface::Describe(Type<NavigationSurface>& type) {
    type.Field("standalone", &NavigationSurface::standalone);
    type.Field("clearance", &NavigationSurface::clearance);
    type.Field("cellSize", &NavigationSurface::cellSize);
}
REGISTER_TYPE(NavigationSurface);

void NavigationSurface::OnEnable() {
    EnabledSurfaces().emplace_back(this);
}

void NavigationSurface::OnDisable() {
    std::erase(EnabledSurfaces(), this);
}

void NavigationSurface::Build() {
    std::vector<FloorTriangle> triangles;
    for (const Ref<NavigationGeometry>& geometry : FindAllOfType<NavigationGeometry>()) {
        if (geometry->IsEnabled() && Takes(*geometry)) {
            AddTriangles(*geometry, triangles);
        }
    }
    // Noted before the early return and whatever the build yields, so a standalone surface left
    // without a floor is not built again at each question, only once it has moved.
    builtAt = GetTransform()->WorldMatrix();
    // A layout that changed nothing here, as a scene that only re-centres the room, costs no rebuild.
    const Vector2 settings(cellSize, clearance);
    if (floor && triangles == builtFrom && settings == builtWith) {
        return;
    }
    // The surface lets go of its old floor here, so pointers that `Floors` returned earlier must
    // not be used after a build.
    floor = nullptr;
    builtFrom.clear();
    Guarded(this, "Building the floor", [&] { floor = BuildFloor(triangles, cellSize, clearance); });
    if (floor) {
        builtFrom = std::move(triangles);
        builtWith = settings;
    }
}

bool NavigationSurface::Takes(const NavigationGeometry& geometry) const {
    // The first standalone surface found upwards settles the matter; geometry with none goes to
    // each ordinary surface of its scene.
    for (const Ref<NavigationSurface>& above : geometry.FindAllInParents<NavigationSurface>()) {
        if (above->standalone) {
            return above == this;
        }
    }
    return !standalone && geometry.Owner()->GetScene() == Owner()->GetScene();
}

std::vector<const FloorMesh*> NavigationSurface::Floors() {
    std::vector<const FloorMesh*> floors;
    for (const Ref<NavigationSurface>& surface : EnabledSurfaces()) {
        // `builtAt` starts out empty, which equals no matrix, so the first question builds.
        if (surface->standalone && surface->builtAt != surface->GetTransform()->WorldMatrix()) {
            surface->Build();
        }
        if (surface->floor) {
            floors.push_back(surface->floor.get());
        }
    }
    return floors;
}

}  // namespace engine
