#pragma once

#include "framework/core/prelude.h"

/// Turns its object to look at the main camera in every frame.
class SnakeRing_FaceCam : public Component {
protected:
    void OnUpdate() override;
};
