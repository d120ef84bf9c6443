#pragma once

#include <optional>

#include "framework/core/components/qxf_component.h"

class EventHolder;
class ShakeParameters;

/// Moves its object about a base position while shakes run; shakes add up. It is enabled only meanwhile.
class CameraShaker : public QXFComponent {
public:
    static void Describe(Type<CameraShaker>& type);

    /// Starts one more shake; `defaultShake` if none is given.
    void Shake(Ref<ShakeParameters> parameters);
    /// Ends them all, and goes back to the base position.
    void StopShake();
    int shakeCount() const { return _sk; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Called inside this shaker's registering context.
    virtual void InitEvents(EventHolder& events);
    /// The pause before a repeat, in game time.
    virtual Routine WaitForDelay(int timeInMili);
    /// The shake to start for `parameters`, `defaultShake` if none; empty (with the error said) when there is
    /// none, or when this shaker is inactive: it still listens then, but could not shake, and its base would
    /// go stale.
    Ref<ShakeParameters> ShakeToStart(Ref<ShakeParameters> parameters) const;
    /// Adds to `currentShake` every frame, whether or not there is a base position.
    Routine ShakeRoutine(Ref<ShakeParameters> parameters);

    Ref<ShakeParameters> defaultShake;
    std::optional<Vector3> baseShakePosition;  ///< In the world; empty at rest.
    Vector3 currentShake;                      ///< What the shakes have added since the last update.

private:
    void SetShakeCount(int count);

    int _sk = 0;
};
