#pragma once

#include "engine/render/atlas.h"

namespace engine {

/// An off-screen picture with depth and stencil.
class Framebuffer {
public:
    /// With `samples` above 1 it is drawn anti-aliased, as far as the device can.
    Framebuffer(Vector2Int size, int samples);
    ~Framebuffer();

    Vector2Int Size() const { return color.size; }
    int Samples() const { return samples; }
    unsigned TextureName() const { return color.name; }

    void Bind() const;
    /// Not premultiplied.
    Bitmap Read() const;
    /// Stretches the picture over the window.
    void CopyToWindow(Vector2Int windowSize) const;

private:
    void BindForReading() const;

    DeviceTexture color;
    int samples;
    unsigned plain = 0;
    unsigned multisampled = 0;
    unsigned buffers[2] = {};
};

}  // namespace engine
