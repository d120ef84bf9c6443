/*
 * Sets the camera's half height from its aspect: for seenWidth 16 and leastHalfHeight 5, aspect 2
 * needs 4 and keeps 5, while aspect 1 needs 8 and gets it.
 */
#include "game/frontend/main_menu/backdrop_camera.h"

#include "engine/data/describe.h"
#include "engine/render/camera.h"

void BackdropCamera::Describe(Type<BackdropCamera>& type) {
    type.Field("seenWidth", &BackdropCamera::seenWidth);
    type.Field("leastHalfHeight", &BackdropCamera::leastHalfHeight);
}
REGISTER_TYPE(BackdropCamera);

void BackdropCamera::Fit() {
    const Ref<Camera> camera = Find<Camera>();
    // A zero, infinite or NaN aspect would spoil the division below.
    if (!camera || !std::isnormal(camera->Aspect())) {
        return;
    }
    camera->orthographicSize = std::max(leastHalfHeight, seenWidth / camera->Aspect() / 2);
}
