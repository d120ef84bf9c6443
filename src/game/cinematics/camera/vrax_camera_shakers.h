#pragma once

#include "framework/services/effects/camera_shaker.h"

/// The shaker of the in-level camera: a shake never outlives its level, and the pause between repeats runs on
/// the level clock, so that it stops with it.
class VRAXCameraShaker : public CameraShaker {
public:
    static void Describe(Type<VRAXCameraShaker>& type);

protected:
    void InitEvents(EventHolder& events) override;
    Routine WaitForDelay(int timeInMili) override;
};

/// The shaker that a cinematic's shake clip puts on its camera for as long as the clip is at full weight.
class VRAXCineCameraShaker : public CameraShaker {
public:
    static void Describe(Type<VRAXCineCameraShaker>& type);

    virtual void StartShake(Ref<ShakeParameters> parameters);
    void Stop() { StopShake(); }
};

/// Shakes the 3D cinematic camera by turning it about its base rotation; its position stays.
class VRAX3DCameraShaker : public VRAXCineCameraShaker {
public:
    static void Describe(Type<VRAX3DCameraShaker>& type);

    void StartShake(Ref<ShakeParameters> parameters) override;
    /// Back to the base rotation, then as the base. `Stop` leaves the last shaken rotation.
    void StopShakeAndRotation();

    /// Degrees; taken at the first shake and kept for the shaker's life.
    std::optional<Vector3> baseRotation;

protected:
    void OnUpdate() override {}
    void OnLateUpdate() override;
};
