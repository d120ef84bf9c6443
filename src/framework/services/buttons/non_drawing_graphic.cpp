/*
 * Registers the invisible, pointer-catching graphic with the type system.
 */
#include "framework/services/buttons/non_drawing_graphic.h"

#include "engine/data/describe.h"

REGISTER_TYPE(NonDrawingGraphic);
