#pragma once

#include "engine/animation/curve.h"
#include "framework/core/math/min_max_range.h"

/// A shake: along each axis a curve over 0..1, times an amplitude that is drawn once.
class ShakeParameters : public Asset {
public:
    static void Describe(Type<ShakeParameters>& type);

    int duration = 0;  ///< Milliseconds of game time for one pass.
    Curve verticalMove;
    MinMaxRange verticalRange;
    Curve horizontalMove;
    MinMaxRange horizontalRange;
    int delayBeforeRepeat = 0;  ///< Milliseconds. Above 0, the shake repeats until it is stopped.
};
