#pragma once

#include "framework/core/prelude.h"

/// The screen's present size.
namespace ScreenHelpers {

/// Width divided by height.
float GetRealScreenRatio();
/// In pixels.
Vector2 GetRealScreenSize();

}  // namespace ScreenHelpers
