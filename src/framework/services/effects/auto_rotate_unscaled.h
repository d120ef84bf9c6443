#pragma once

#include "framework/core/prelude.h"

/// Spins its object about one of its own axes, also while the game is paused.
class AutoRotateUnscaled : public Component {
public:
    enum class rotationAxis { forward, right, up };

    static void Describe(Type<AutoRotateUnscaled>& type);

protected:
    void OnUpdate() override;

private:
    rotationAxis axis = rotationAxis::forward;
    float speed = 360;  ///< Degrees per real second.
};
