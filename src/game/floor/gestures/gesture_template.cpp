/*
 * Registers the gesture kinds and the pairing of a kind with its pop-up for the engine's data
 * description.
 */
#include "game/floor/gestures/gesture_template.h"

#include "engine/data/describe.h"

REGISTER_ENUM(GestureType, SingleSwipe, LoopSwipe, SingleCircle, LoopCircle, GaugeSwipe, GaugeCircle,
              GaugeTouch);

void GestureTemplate::Describe(Type<GestureTemplate>& description) {
    description.Field("type", &GestureTemplate::type);
    description.Field("templateForType", &GestureTemplate::templateForType);
}
REGISTER_TYPE(GestureTemplate);
