/*
 * Turns a position from one of three spaces into the anchor point that is handed out as the
 * destination.
 */
#include "game/characters/space/navmesh_point.h"

#include "game/characters/space/plane_proj.h"

void NavmeshPoint::SetPosition(Vector3 pos, SpaceParam fromSpace) {
    // A new point each time: whoever still holds the earlier one keeps the old position.
    point = std::make_shared<AnchorPoint>();
    const Ref<PlaneProj> planeProj = PlaneProj::Instance();
    switch (fromSpace) {
        case SpaceParam::ScreenSpace:
        case SpaceParam::WorldSpace:
            point->Initialize(pos, planeProj);
            break;
        case SpaceParam::NavmeshSpace:
            point->Initialize(planeProj->NavmeshToScreen(pos), planeProj);
            break;
    }
}
