#pragma once

#include "framework/core/prelude.h"

class BaseGesture;

/// Bit flags.
enum class GestureType {
    SingleSwipe = 1,
    LoopSwipe = 2,
    SingleCircle = 4,
    LoopCircle = 8,
    GaugeSwipe = 16,
    GaugeCircle = 32,
    GaugeTouch = 64,
};

/// The pop-up in which a kind of gesture is played.
struct GestureTemplate {
    static void Describe(Type<GestureTemplate>& description);

    GestureType type = GestureType::SingleSwipe;
    Ref<BaseGesture> templateForType;
};
