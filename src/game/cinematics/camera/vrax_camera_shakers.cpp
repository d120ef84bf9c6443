/*
 * Ties camera shakes to a level, to a cinematic clip, or to the rotation of a 3D camera. For the
 * last, `StartShake` notes the base rotation before it starts the routine, and each late update
 * sets the base plus the current shake.
 */
#include "game/cinematics/camera/vrax_camera_shakers.h"

#include "engine/data/describe.h"
#include "framework/core/events/game_event_system.h"
#include "game/flow/scheduling/wait_for_level_time.h"

void VRAXCameraShaker::Describe(Type<VRAXCameraShaker>& /*type*/) {}
REGISTER_TYPE(VRAXCameraShaker);

void VRAXCineCameraShaker::Describe(Type<VRAXCineCameraShaker>& /*type*/) {}
REGISTER_TYPE(VRAXCineCameraShaker);

void VRAX3DCameraShaker::Describe(Type<VRAX3DCameraShaker>& /*type*/) {}
REGISTER_TYPE(VRAX3DCameraShaker);

void VRAXCameraShaker::InitEvents(EventHolder& events) {
    CameraShaker::InitEvents(events);
    events.onClearLevel.AddListener({this, &VRAXCameraShaker::StopShake});
    events.levelFinished.AddListener({this, &VRAXCameraShaker::StopShake});
}

Routine VRAXCameraShaker::WaitForDelay(int timeInMili) {
    co_await WaitForDurationInLevel(timeInMili);
}

void VRAXCineCameraShaker::StartShake(Ref<ShakeParameters> parameters) {
    Shake(std::move(parameters));
}

void VRAX3DCameraShaker::StartShake(Ref<ShakeParameters> parameters) {
    // Null means that there is nothing to start, and then no base rotation is taken either.
    parameters = ShakeToStart(std::move(parameters));
    if (!parameters) {
        return;
    }
    // Taken only once: a second shake that began during the first would otherwise take a tilted
    // camera for the base.
    if (!baseRotation) {
        baseRotation = GetTransform()->LocalEuler();
    }
    StartRoutine(ShakeRoutine(parameters));
}

void VRAX3DCameraShaker::OnLateUpdate() {
    if (!baseRotation) {
        return;
    }
    // The horizontal amplitude tilts about x, the vertical one turns about y.
    GetTransform()->SetLocalEuler(*baseRotation + Vector3{currentShake.x, currentShake.y, 0});
    // Cleared after use, so that no amplitude carries over into the next frame.
    currentShake = {};
}

void VRAX3DCameraShaker::StopShakeAndRotation() {
    if (baseRotation) {
        GetTransform()->SetLocalEuler(*baseRotation);
    }
    StopShake();
}
