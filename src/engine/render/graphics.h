#pragma once

#include <functional>
#include <string>

#include "engine/render/bitmap.h"

namespace engine {

class Camera;
class Painter;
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

    /// Between frames, in one that has time to spare: does a little of what the device would otherwise do in
    /// the frame that first needs it, such as a window's first. A software device compiles each way of
    /// drawing at its first use: one more way is readied, by drawing a triangle of no size that way. Once all
    /// are, the atlas makes its next page ahead when the newest fills. Does nothing until a window has been
    /// drawn. Returns whether the ways are all ready.
    static bool PrepareAhead();
    /// Lets `draw` draw into a pass like the one that `camera` gathers (with none, the overlays'), which is
    /// never handed to the device: the pictures that it asks for at a size not yet drawn are drawn on the
    /// workers now, and are in place once the next picture's draw calls begin.
    static void DrawNowhere(Camera* camera, const std::function<void(Painter&)>& draw);

private:
    // A picture's passes are all gathered before any is drawn, so that the glyphs and pictures that they put
    // on the device as they go are there before its first draw call: one put there between two draw calls
    // that show the same page of the atlas would make a software device finish the first before taking it.
    /// Returns the number of passes gathered so far.
    static size_t GatherTextures(const RenderTexture* only);
    static void GatherScreen();
    /// With no camera, the overlays.
    static void GatherPass(Camera* camera);
    static void BeginPass(Painter& painter, Camera* camera);
    /// The first `passes`, which draw into textures, once the first `pictures` drawn on the workers, which
    /// they asked for, are in place.
    static void SubmitTextures(size_t passes, size_t pictures);
    /// Into the target bound, from `firstPass` on.
    static void SubmitScreen(size_t firstPass);
    static void PrepareWay(int way);
};

}  // namespace engine
