/*
 * Registers the settings of one gesture, and the enums they use, for the engine's data
 * description.
 */
#include "game/floor/gestures/gesture_parameters.h"

#include "engine/animation/animation_clip.h"
#include "engine/data/describe.h"

REGISTER_ENUM(SwipeDirection, Right, Up, Left, Down);
REGISTER_ENUM(CircleDirection, ClockWise, AntiClockWise);
REGISTER_ENUM(GestureParameters::AnimationProgressType, Global, Local, Time);

void GestureParameters::Describe(Type<GestureParameters>& type) {
    // The group helpers test this flag against masks, and groups overlap: GaugeCircle, 32, is in
    // both CircleInt (4 + 8 + 32) and GaugeInt (16 + 32 + 64), so it counts as a circle and as a
    // gauge.
    type.Field("gestureType", &GestureParameters::gestureType);
    type.Field("repeatCount", &GestureParameters::repeatCount);
    type.Field("circleDirection", &GestureParameters::circleDirection);
    type.Field("startAngle", &GestureParameters::startAngle);
    type.Field("swipeDirection", &GestureParameters::swipeDirection);
    type.Field("decreaseSpeed", &GestureParameters::decreaseSpeed);
    type.Field("increaseCurve", &GestureParameters::increaseCurve);
    // OnLoaded clamps this to between 0 and 1, so 1.2 becomes 1.
    type.Field("gestureTolerance", &GestureParameters::gestureTolerance);
    type.Field("heroAnimation", &GestureParameters::heroAnimation);
    type.Field("animationProgress", &GestureParameters::animationProgress);
    type.Field("circleSize", &GestureParameters::circleSize);
    type.Field("autoFinishWhenStuck", &GestureParameters::autoFinishWhenStuck);
    type.Field("delay", &GestureParameters::delay);
}
REGISTER_TYPE(GestureParameters);
