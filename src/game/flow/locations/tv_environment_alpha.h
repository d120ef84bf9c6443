#pragma once

#include "framework/core/math/min_max_range.h"

namespace engine {
class SpriteRenderer;
}

/// Makes the sprite on its object flicker, like the light of a screen or a flame.
class TVEnvironmentAlpha : public Component {
public:
    static void Describe(Type<TVEnvironmentAlpha>& type);

protected:
    void OnEnable() override;
    void OnDisable() override { flickering.Stop(); }

private:
    Routine Flicker();
    void DrawNextSegment();

    MinMaxRange tvSpeed;  ///< Scaled seconds from one alpha to the next.
    MinMaxRange alphaValue;
    Ref<SpriteRenderer> tvSprite;
    float lerpTime = 0;
    float nextDuration = 0;
    float nextAlpha = 0;
    float previousAlpha = 1;
    Color initalColor;
    RoutineHandle flickering;
};
