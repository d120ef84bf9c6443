/*
 * Regenerates the geometry of the outlines in its scene and then builds the navigation surface
 * from it, on an event that it listens to between creation and destruction.
 */
#include "game/characters/space/navmesh_ground.h"

#include "engine/data/describe.h"
#include "engine/navigation/navigation_surface.h"
#include "framework/core/events/game_event_system.h"
#include "game/characters/space/projected_navmesh.h"

REGISTER_TYPE(NavmeshGround);

void NavmeshGround::OnCreate() {
    auto events = GameEventSystem::Context(this);
    events->locationLayoutModified.AddListener(
        {this, &NavmeshGround::InGameRegenerateProjectionsAndBuildNavmesh});
}

void NavmeshGround::OnDestroy() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void NavmeshGround::InGameRegenerateProjectionsAndBuildNavmesh() {
    const std::vector<Ref<ProjectedNavmesh>> outlines = FindAllOfType<ProjectedNavmesh>(Search::All);
    for (auto outline = outlines.rbegin(); outline != outlines.rend(); ++outline) {
        // The search also returns outlines of other scenes, which must keep their geometry.
        if ((*outline)->Owner()->GetScene() == Owner()->GetScene()) {
            (*outline)->GenerateNavMesh();
        }
    }
    // Has to follow the loop, or the surface would be built from the previous geometry.
    Find<NavigationSurface>()->Build();
}
