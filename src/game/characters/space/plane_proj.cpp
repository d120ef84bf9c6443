/*
 * Converts positions between picture, world and navmesh, and derives sorting orders from depth.
 * All conversions rest on `Height` and `Depth`, which `Setup` sets from a constant and from the
 * camera, so it has to run before they are used. `Setup` also gives the camera its clipping planes
 * and the same factor between depth and order that sprites get.
 */
#include "game/characters/space/plane_proj.h"

#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "engine/scene/rect_transform.h"

namespace {

constexpr float kPlaneHeight = 12;
constexpr float kFarPlane = 60;
/// The camera also sees what is behind it.
constexpr float kNearPlane = -20;

}  // namespace

void PlaneProj::Describe(Type<PlaneProj>& type) {
    type.Field("Height", &PlaneProj::Height);
    type.Field("Depth", &PlaneProj::Depth);
    type.Field("CameraMargin", &PlaneProj::CameraMargin);
    type.Field("sortingOrderFactor", &PlaneProj::sortingOrderFactor);
}
REGISTER_TYPE(PlaneProj);
REGISTER_TYPE(CinematicWaypoint);

Ref<Camera> PlaneProj::GetMainCamera() {
    return Exists() ? Instance()->myCamera() : Camera::Main();
}

// Finds the camera on first use and keeps it. Methods here call this once as a test and then use
// `cam` itself.
const Ref<Camera>& PlaneProj::myCamera() {
    if (!cam) {
        cam = Find<Camera>();
    }
    return cam;
}

void PlaneProj::OnEnable() {
    Setup();
}

void PlaneProj::Setup() {
    ComputeOrthographicSize();
    // A camera at z -14 with a margin of 3 gives a depth of 11.
    Depth = -GetTransform()->Position().z - CameraMargin;
    if (myCamera()) {
        cam->farPlane = kFarPlane;
        cam->nearPlane = kNearPlane;
        // Figures have only a depth: this gives them the orders that `GetSortingOrder` gives to sprites.
        cam->ordersPerDepth = sortingOrderFactor;
    }
    Height = kPlaneHeight;
}

// Without an orthographic camera, `screenSize` keeps its earlier value.
void PlaneProj::ComputeOrthographicSize() {
    if (!myCamera() || !cam->orthographic) {
        LogError(Name() + " should have an orthographic camera");
        return;
    }
    screenSize = {cam->orthographicSize * cam->Aspect(), cam->orthographicSize};
}

Vector3 PlaneProj::WorldToNavmesh(Vector3 worldPosition) const {
    return {worldPosition.x, FloorHeight(), worldPosition.z};
}

// `Y` undoes `Z`: with height 12 and depth 11, y 3 becomes z -2.75, and that z gives y 3 again.
Vector3 PlaneProj::NavmeshToWorld(Vector3 navmeshPosition) const {
    return {navmeshPosition.x, Y(navmeshPosition.z), navmeshPosition.z};
}

Vector3 PlaneProj::ScreenToNavmesh(Vector2 screenPosition) const {
    return WorldToNavmesh(ScreenToWorld(screenPosition));
}

Vector3 PlaneProj::NavmeshToScreen(Vector3 navmeshPosition) const {
    return {navmeshPosition.x, Y(navmeshPosition.z), 0};
}

Vector2 PlaneProj::WorldToRect(Vector3 worldPosition, const Ref<RectTransform>& canvas) {
    const Vector2 size = canvas->Size();
    // The viewport runs from 0 to 1, so (0.75, 0.5) on a canvas of 800 by 600 gives (200, 0).
    return Vector2(myCamera()->WorldToViewport(worldPosition)) * size - size / 2.f;
}

int PlaneProj::SetPosition(const Ref<Transform>& transform) const {
    // Only x and y go in, so calling this again on a transform that has not moved changes nothing.
    const Vector3 position = ScreenToWorld(transform->Position());
    transform->SetPosition(position);
    return GetSortingOrder(position.z);
}

int PlaneProj::GetSortingOrder(float posZ) const {
    // Smaller z is nearer and gets the higher order: z -2.75 with a factor of 10 gives 27.
    return TruncateToInt(-sortingOrderFactor * posZ);
}
