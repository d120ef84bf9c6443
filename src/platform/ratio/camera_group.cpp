/*
 * Sizes, zooms and moves a set of cameras together. A reset takes the size listed for the ratio
 * nearest to the real screen, keeps it as the base and returns the group to the origin; it runs on
 * enabling, at the start of a shift and on request. Zooming works from that base without changing
 * it.
 */
#include "platform/ratio/camera_group.h"

#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/layout/screen_helpers.h"
#include "platform/ratio/application_parameters.h"

namespace {

constexpr const char* kZeroSizeError = "Trying to set orthographic size to zero";

bool IsZero(float value) {
    return std::abs(value) < 0.00001f;
}

}  // namespace

void CameraGroup::Describe(Type<CameraGroup>& type) {
    type.Field("cameras", &CameraGroup::cameras);
    type.Field("orthographicSize", &CameraGroup::orthographicSize);
    type.Field("cameraMask", &CameraGroup::cameraMask);
    type.Method("ResetAfter", &CameraGroup::ResetAfter);
}
REGISTER_TYPE(CameraGroup);

void CameraGroup::OnEnable() {
    ResetBaseOrthographicSizeAndZoom();
    const auto events = GameEventSystem::Context(this);
    events->startOfShift.AddListener({this, &CameraGroup::ResetBaseOrthographicSizeAndZoom});
    events->requestCloseLoadingScreen.AddListener({this, &CameraGroup::ClearMask});
}

void CameraGroup::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void CameraGroup::ResetBaseOrthographicSizeAndZoom() {
    orthographicSize =
        ApplicationParameters::Instance()->NearestRatio(ScreenHelpers::GetRealScreenRatio()).cameraZoom;
    SetOrthographicSize(orthographicSize);
    SetPosition(0, 0);
}

void CameraGroup::ResetAfter(float seconds) {
    CallLater(seconds, {this, &CameraGroup::ResetBaseOrthographicSizeAndZoom});
}

// A size of practically zero is refused with an error, and both the base and the cameras keep
// their previous values.
void CameraGroup::SetOrthographicSize(float size) {
    if (IsZero(size)) {
        LogError(kZeroSizeError);
        return;
    }
    orthographicSize = size;
    ResizeCameras(size);
}

// Divides the base size by the factor: a base of 5 with a factor of 2 gives 2.5. As the base stays
// 5, a later factor of 1 restores the normal view and factors do not build up.
void CameraGroup::SetZoom(float zoomFactor, bool allowRetry) {
    if (!IsZero(zoomFactor) && !IsZero(orthographicSize)) {
        ResizeCameras(orthographicSize / zoomFactor);
    } else if (allowRetry) {
        ResetBaseOrthographicSizeAndZoom();
        // Passing false limits this to one retry. A zero factor cannot be cured by the reset, so
        // it ends in the error below.
        SetZoom(zoomFactor, false);
    } else {
        LogError(kZeroSizeError);
    }
}

void CameraGroup::ResizeCameras(float size) {
    for (const Ref<Camera>& camera : cameras) {
        camera->orthographicSize = size;
    }
}

void CameraGroup::SetPosition(float x, float y) {
    // Keeps the depth and changes only x and y.
    GetTransform()->SetLocalPosition({x, y, GetTransform()->LocalPosition().z});
}

void CameraGroup::SetMaskColor(Color color) {
    if (cameraMask) {
        cameraMask->SetColor(color);
    } else {
        LogWarning("Missing camera mask!");
    }
}
