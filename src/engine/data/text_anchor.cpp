/*
 * Registers the nine anchors under their enumerator names, from UpperLeft to LowerRight.
 */
#include "engine/core/text_anchor.h"

#include "engine/data/describe.h"

namespace engine {

REGISTER_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
              LowerLeft, LowerCenter, LowerRight);

}  // namespace engine
