#pragma once

#include <string>

#include "engine/render/bitmap.h"

namespace engine {

class Camera;
class RenderTexture;

/// Draws the game: each camera in turn, then the overlays. With no window nothing is drawn until a picture is
/// asked for; that throws if the machine has no OpenGL ES 3.
class Graphics {
public:
    /// The screen as it would look now.
    static Bitmap Capture();
    static void DrawInto(RenderTexture& texture);
    static void DrawToWindow();
    /// Draws off screen and waits for the device.
    static void DrawOffScreen();

    /// In the last picture.
    static int DrawCallCount();
    /// Empty until something has been drawn.
    static std::string DeviceName();

private:
    static void DrawTextures(const RenderTexture* only);
    static void DrawScreen();
    /// With no camera, the overlays.
    static void DrawPass(Camera* camera);
};

}  // namespace engine
