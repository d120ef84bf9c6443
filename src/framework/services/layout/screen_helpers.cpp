/*
 * Asks the screen for its size at each call and keeps no copy.
 */
#include "framework/services/layout/screen_helpers.h"

#include "engine/render/screen.h"

float ScreenHelpers::GetRealScreenRatio() {
    const Vector2 size = GetRealScreenSize();
    return size.x / size.y;
}

Vector2 ScreenHelpers::GetRealScreenSize() {
    return Screen::Size();
}
