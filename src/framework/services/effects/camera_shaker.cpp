/*
 * Adds the offsets of all running shakes and places the object at its base position plus that sum.
 * Each shake is a routine that adds its share once per frame; OnUpdate applies the total and
 * clears it. The number of running shakes decides whether the component is enabled, and disabling
 * it restores the base position. Events still arrive while it is disabled, which is how a new
 * shake can wake it.
 */
#include "framework/services/effects/camera_shaker.h"

#include "engine/data/describe.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/effects/shake_parameters.h"

void CameraShaker::Describe(Type<CameraShaker>& type) {
    type.Field("defaultShake", &CameraShaker::defaultShake);
    type.Method("Shake", &CameraShaker::Shake);
    type.Method("StopShake", &CameraShaker::StopShake);
}
REGISTER_TYPE(CameraShaker);

void CameraShaker::OnCreate() {
    InitEvents(GameEventSystem::Context(this));
    currentShake = {};
    SetShakeCount(0);
}

void CameraShaker::InitEvents(EventHolder& events) {
    events.cameraShake.AddListener({this, &CameraShaker::Shake});
    events.cameraStopShake.AddListener({this, &CameraShaker::StopShake});
}

void CameraShaker::OnDisable() {
    StopShake();
}

void CameraShaker::OnDestroy() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void CameraShaker::SetShakeCount(int count) {
    _sk = count;
    SetEnabled(count > 0);
}

Ref<ShakeParameters> CameraShaker::ShakeToStart(Ref<ShakeParameters> parameters) const {
    if (!parameters) {
        parameters = defaultShake;
    }
    if (!parameters) {
        LogError(Format("{} was asked for its default shake, but has none", DebugPath()));
        return nullptr;
    }
    return Owner()->IsActive() ? parameters : nullptr;
}

void CameraShaker::Shake(Ref<ShakeParameters> parameters) {
    parameters = ShakeToStart(std::move(parameters));
    if (!parameters) {
        return;
    }
    // Only the first shake records the base. A later one would find the object already displaced
    // and take that offset for its resting place.
    if (!baseShakePosition) {
        baseShakePosition = GetTransform()->Position();
    }
    StartRoutine(ShakeRoutine(parameters));
}

Routine CameraShaker::ShakeRoutine(Ref<ShakeParameters> parameters) {
    SetShakeCount(shakeCount() + 1);
    // The strengths are drawn once per call, so every repeat of this shake uses the same ones.
    const float horizontal = parameters->horizontalRange.Value();
    const float vertical = parameters->verticalRange.Value();
    // The duration is in milliseconds and `t` runs from 0 to 1: 500 gives a step of 2 per second,
    // so the shake lasts half a second.
    const float step = 1000.f / static_cast<float>(parameters->duration);
    while (true) {
        for (float t = 0; t < 1; t += step * Time::Delta()) {
            currentShake.x += horizontal * parameters->horizontalMove.Evaluate(t);
            currentShake.y += vertical * parameters->verticalMove.Evaluate(t);
            co_await NextFrame();
        }
        if (parameters->delayBeforeRepeat <= 0) {
            break;
        }
        // The count stays raised during the pause, which keeps the shaker enabled. A shake with a
        // positive delay repeats until StopShake.
        co_await WaitForDelay(parameters->delayBeforeRepeat);
    }
    SetShakeCount(shakeCount() - 1);
}

Routine CameraShaker::WaitForDelay(int timeInMili) {
    co_await Seconds(static_cast<float>(timeInMili) / 1000);
}

void CameraShaker::OnUpdate() {
    if (baseShakePosition) {
        GetTransform()->SetPosition(*baseShakePosition + currentShake);
        // Without this the offsets would pile up from frame to frame instead of being measured
        // from the base.
        currentShake = {};
    }
}

void CameraShaker::StopShake() {
    if (baseShakePosition) {
        GetTransform()->SetPosition(*baseShakePosition);
    }
    SetShakeCount(0);
    baseShakePosition.reset();
    currentShake = {};
    // A routine left running would lower the count again after it was set to 0.
    StopAllRoutines();
}
