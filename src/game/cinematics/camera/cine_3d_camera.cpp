/*
 * Fits a camera's field of view to the screen when the component is enabled, by one of two
 * methods. One blends every setting between two reference shapes, the other reads the angle from a
 * curve and may ask for overlay bars. Both assign the angle afresh and multiply it by
 * `additionalZoomFactor` last, so that calling them again does not zoom twice.
 */
#include "game/cinematics/camera/cine_3d_camera.h"

#include <stdexcept>

#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "engine/scene/rect_transform.h"
#include "framework/services/layout/screen_helpers.h"
#include "game/cinematics/effects/cine_black_bar_manager.h"

REGISTER_ENUM(Cine3DCamera::eFOVMethod, smallestAndHighestRatio, animationCurve);

void Cine3DCamera::Cine3DRatio::Describe(Type<Cine3DRatio>& type) {
    type.Field("width", &Cine3DRatio::width);
    type.Field("height", &Cine3DRatio::height);
    type.Field("FOV", &Cine3DRatio::FOV);
    type.Field("zOffset", &Cine3DRatio::zOffset);
    type.Field("blackStripesCanvasScale", &Cine3DRatio::blackStripesCanvasScale);
    type.Field("backgroundScale", &Cine3DRatio::backgroundScale);
}
REGISTER_TYPE(Cine3DCamera::Cine3DRatio);

void Cine3DCamera::Describe(Type<Cine3DCamera>& type) {
    type.Field("camera", &Cine3DCamera::camera);
    type.Field("FOVSetup", &Cine3DCamera::FOVSetup);
    type.Field("blackStripesCanvas", &Cine3DCamera::blackStripesCanvas);
    type.Field("backgroundAnchor", &Cine3DCamera::backgroundAnchor);
    type.Field("smallestRatio", &Cine3DCamera::smallestRatio);
    type.Field("highestRatio", &Cine3DCamera::highestRatio);
    type.Field("ratioToFOVCurve", &Cine3DCamera::ratioToFOVCurve);
    type.Field("useOverlayBlackBars", &Cine3DCamera::useOverlayBlackBars);
    type.Field("additionalZoomFactor", &Cine3DCamera::additionalZoomFactor);
    type.Field("autoUpdateInEditor", &Cine3DCamera::autoUpdateInEditor);
}
REGISTER_TYPE(Cine3DCamera);

// Searches on first use and again for as long as none is found, so callers must test the result
// for null.
Ref<CineBlackBarManager> Cine3DCamera::BlackBars() {
    if (!_blackBarManager) {
        _blackBarManager = FindOfType<CineBlackBarManager>(Search::All);
    }
    return _blackBarManager;
}

void Cine3DCamera::OnEnable() {
    QXFComponent::OnEnable();
    switch (FOVSetup) {
        case eFOVMethod::smallestAndHighestRatio:
            AdaptZoomFromMinAndMaxRatio();
            break;
        case eFOVMethod::animationCurve:
            AdaptZoomFromCurve();
            break;
        default:
            // The value comes from described data, so a number outside the enum, such as 2, ends
            // up here.
            throw std::out_of_range("Cine3DCamera has no such way to choose its field of view");
    }
}

void Cine3DCamera::OnDisable() {
    if (useOverlayBlackBars && BlackBars()) {
        BlackBars()->RemoveBars();
    }
    QXFComponent::OnDisable();
}

void Cine3DCamera::AdaptZoomFromMinAndMaxRatio() {
    if (!camera) {
        LogError(DebugPath() + " has no camera to fit");
        return;
    }
    const float a = smallestRatio.Aspect();
    const float b = highestRatio.Aspect();
    // With the default shapes of 4:3 and 21:9, `a` is 1.33 and `b` 2.33, so a 16:9 camera (1.78)
    // gets about 0.44 of the way. Narrower or wider cameras are held at the ends, and equal shapes
    // take the first one, as the division would be by zero.
    const float t = a == b ? 0 : Clamp01((camera->Aspect() - a) / (b - a));
    // Sets x and y to 0 as well, so an offset to the side has to be given to a parent.
    camera->GetTransform()->SetLocalPosition({0, 0, Lerp(smallestRatio.zOffset, highestRatio.zOffset, t)});
    camera->fieldOfView = Lerp(smallestRatio.FOV, highestRatio.FOV, t);
    if (blackStripesCanvas) {
        blackStripesCanvas->SetLocalScale(Vector3{1, 1, 1} * Lerp(smallestRatio.blackStripesCanvasScale,
                                                                  highestRatio.blackStripesCanvasScale, t));
    }
    if (backgroundAnchor) {
        backgroundAnchor->SetLocalScale(Vector3{1, 1, 1} *
                                        Lerp(smallestRatio.backgroundScale, highestRatio.backgroundScale, t));
    }
    camera->fieldOfView *= additionalZoomFactor;
}

void Cine3DCamera::AdaptZoomFromCurve() {
    if (!camera) {
        LogError(DebugPath() + " has no camera to fit");
        return;
    }
    // Goes by the screen's own ratio, where the other method asks the camera for its aspect.
    camera->fieldOfView = ratioToFOVCurve.Evaluate(ScreenHelpers::GetRealScreenRatio());
    if (useOverlayBlackBars && BlackBars()) {
        BlackBars()->ApplyBarsIfNecessary();
    }
    camera->fieldOfView *= additionalZoomFactor;
}
