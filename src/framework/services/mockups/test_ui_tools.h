#pragma once

#include "framework/core/prelude.h"

/// Lays out debug controls from left to right, in rows, for use in `OnDebugGui`. Lengths are screen pixels
/// from the top left.
class TestUITools {
public:
    static void BeginUI();
    /// Whether it was clicked.
    static bool DisplayButton(int width, int height, std::string_view title);
    /// Returns the new value.
    static bool DisplayToggle(int width, int height, bool value, std::string_view title);
    static void DisplayLabel(int width, int height, std::string_view text);
    /// Returns the new value.
    static float DisplayHorizontalSlider(int width, int height, float value, float left, float right);
    static void NewLine(int lineHeight);

private:
    static Rect TakePlace(int width, int height, int topMargin);

    static inline int x = 0;
    static inline int y = 0;
};
