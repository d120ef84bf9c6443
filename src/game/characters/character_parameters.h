#pragma once

#include "engine/animation/curve.h"
#include "framework/core/math/min_max_range.h"

namespace engine {
class AnimatorController;
}

class SFX;

/// How a figure's face blends, blinks and speaks. Times are milliseconds of scaled game time.
class CharacterParameters : public Asset {
public:
    static void Describe(Type<CharacterParameters>& type);

    static constexpr int kUsualBlendDuration = 100;

    int facialExpressionBlendDuration = kUsualBlendDuration;
    MinMaxRangeInt eyeBlinkFrequency{2000, 5000};  ///< The pause before a blink.
    MinMaxRangeInt eyeBlinkDuration{80, 200};
    float eyeClosingPercentage = 0.3f;  ///< The share of a blink that is spent closing.
    int blinkRightIndex = 14;
    int blinkLeftIndex = 13;
    Curve mouthOpenAnimationCurve;  ///< The open mouth's weight over one cycle, from 0 to 1.
    float mouthMouvementSpeed = 3;  ///< Cycles a second.
    int mouthOpenIndex = 8;
};

/// What the figures of one build share.
class CharacterBodyType : public Asset {
public:
    static void Describe(Type<CharacterBodyType>& type);

    Ref<AnimatorController> animationController;
};

/// A figure's voice.
class CharacterVoicePack : public Asset {
public:
    static void Describe(Type<CharacterVoicePack>& type);

    Ref<SFX> customerSelected;
    Ref<SFX> sendCustomerToStation;
};
