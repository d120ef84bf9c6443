#pragma once

#include "engine/core/math.h"

namespace engine {

/// The picture's size and pacing. With no window these are recorded values.
class Screen {
public:
    /// The size in pixels at which the game is drawn, and in which the pointer is given. It always has the
    /// window's shape.
    static Vector2Int Size();
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }
    /// In pixels, also on a high-density display.
    static Vector2Int WindowSize();
    static Vector2Int DisplaySize();
    static int RefreshRate();

    /// Draws no more than `height` rows and scales the picture to the window; 0 draws at the window's size.
    static void SetRenderHeight(int height);
    static bool IsFullScreen();
    static void SetFullScreen(bool value);

    /// Frames a second; 0 or less is the display's rate.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int rate);
    /// How many refreshes a frame waits for; with 0 the target frame rate holds.
    static int VerticalSync();
    static void SetVerticalSync(int count);
    /// Samples a pixel: 0, 2, 4 or 8.
    static int AntiAliasing();
    static void SetAntiAliasing(int samples);

    /// For the window, and for whatever stands in for it.
    static void SetWindowSize(Vector2Int size);
    static void SetDisplay(Vector2Int size, int refreshRate);
};

}  // namespace engine
