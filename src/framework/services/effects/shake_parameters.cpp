/*
 * Names the fields of a shake for the type description, so that an asset can carry its curves,
 * ranges and times. It plays nothing itself.
 */
#include "framework/services/effects/shake_parameters.h"

#include "engine/data/describe.h"

void ShakeParameters::Describe(Type<ShakeParameters>& type) {
    type.Field("duration", &ShakeParameters::duration);
    type.Field("verticalMove", &ShakeParameters::verticalMove);
    type.Field("verticalRange", &ShakeParameters::verticalRange);
    type.Field("horizontalMove", &ShakeParameters::horizontalMove);
    type.Field("horizontalRange", &ShakeParameters::horizontalRange);
    type.Field("delayBeforeRepeat", &ShakeParameters::delayBeforeRepeat);
}
REGISTER_TYPE(ShakeParameters);
