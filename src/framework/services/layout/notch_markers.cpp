/*
 * Registers two marker types that have no behaviour of their own.
 */
#include "framework/services/layout/notch_markers.h"

#include "engine/data/describe.h"

REGISTER_TYPE(NotchMover);
REGISTER_TYPE(NotchSafeArea);
