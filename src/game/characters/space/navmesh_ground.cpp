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
    // The day's furniture, in a scene laid over the room's, stands on the room's floor.
    const std::vector<Ref<NavmeshGround>> grounds = FindAllOfType<NavmeshGround>(Search::All);
    const std::vector<Ref<ProjectedNavmesh>> outlines = FindAllOfType<ProjectedNavmesh>(Search::All);
    for (auto outline = outlines.rbegin(); outline != outlines.rend(); ++outline) {
        const Ref<Scene>& scene = (*outline)->Owner()->GetScene();
        if (scene == Owner()->GetScene() ||
            std::ranges::none_of(grounds, [&](const Ref<NavmeshGround>& ground) {
                return ground->Owner()->GetScene() == scene;
            })) {
            (*outline)->GenerateNavMesh();
        }
    }
    Find<NavigationSurface>()->Build();
}
