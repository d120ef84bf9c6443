#pragma once

#include <cstdint>

#include "engine/data/asset.h"
#include "engine/render/atlas.h"

namespace engine {

class Framebuffer;

/// A picture: an SVG, PNG or JPEG file, or pixels made at run time.
class Texture : public Asset {
public:
    static Ref<Texture> FromBitmap(Bitmap bitmap);
    /// From the bytes of a PNG or JPEG file; empty, with an error logged that names `name`, if they are
    /// neither.
    static Ref<Texture> Decode(std::string_view bytes, std::string name);
    static Ref<Texture> FromSvg(std::string document, Vector2 size);

    /// In pixels; for an SVG, its own width and height.
    Vector2 Size() const { return size; }
    /// An SVG is rasterised at its own size for this.
    virtual const Bitmap& Pixels();
    /// Replaces the picture. One that is replaced, such as a video's, does not go into the shared atlas.
    void SetPixels(Bitmap bitmap);

    /// While drawing: the picture on the device, sharp at `scale` screen pixels to one of its own. An SVG
    /// that is wanted at a new size is drawn on a worker, and is in place once `FinishRasters` has returned.
    virtual TextureRegion Region(float scale);
    /// Waits for the first `count` of the pictures that `Region` has handed out, in the order handed out, and
    /// puts them in their places.
    static void FinishRasters(size_t count = SIZE_MAX);
    /// Those handed out and not yet in their places.
    static size_t RastersPending();

protected:
    Vector2 size;
    Bitmap pixels;

private:
    struct Raster {
        float scale;
        AtlasSlot slot;
    };

    Vector2Int RasterSize(float scale) const;
    Bitmap Rasterise(float scale);
    AtlasSlot RasteriseOnWorker(float scale);

    std::string svg;
    std::vector<Raster> rasters;
    std::unique_ptr<DeviceTexture> changing;
    bool isChanging = false;
    bool needsUpload = false;
};

/// What cameras draw into instead of the screen.
class RenderTexture : public Texture {
public:
    static void Describe(Type<RenderTexture>& type);

    explicit RenderTexture(Vector2Int size = {256, 256});
    ~RenderTexture() override;

    /// Draws its cameras now, also when there is no window, and reads the result back.
    const Bitmap& Pixels() override;
    TextureRegion Region(float scale) override;
    Framebuffer& Target();

private:
    std::unique_ptr<Framebuffer> framebuffer;
};

}  // namespace engine
