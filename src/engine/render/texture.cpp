#include "engine/render/texture.h"

#include "engine/core/log.h"
#include "engine/data/describe.h"
#include "engine/render/framebuffer.h"
#include "engine/render/graphics.h"

namespace engine {
namespace {

constexpr float kLongestSide = 4096;
constexpr float kShortestLongSide = 16;
/// Filtering shrinks a picture by this much and no more before it looks rough.
constexpr float kMostShrinking = 1.7f;

}  // namespace

REGISTER_TYPE(Texture);

Ref<Texture> Texture::FromBitmap(Bitmap bitmap) {
    const Ref<Texture> texture = Assets::Create<Texture>();
    texture->size = bitmap.size;
    texture->pixels = std::move(bitmap);
    return texture;
}

Ref<Texture> Texture::Decode(std::string_view bytes, std::string name) {
    Ref<Texture> texture;
    Guarded(nullptr, "Reading the picture " + name, [&] {
        texture = FromBitmap(Bitmap::Decode(bytes));
        texture->SetName(name);
    });
    return texture;
}

Ref<Texture> Texture::FromSvg(std::string document, Vector2 size) {
    const Ref<Texture> texture = Assets::Create<Texture>();
    texture->svg = std::move(document);
    texture->size = size;
    return texture;
}

const Bitmap& Texture::Pixels() {
    if (pixels.pixels.empty()) {
        pixels = Rasterise(1);
    }
    return pixels;
}

void Texture::SetPixels(Bitmap bitmap) {
    size = bitmap.size;
    pixels = std::move(bitmap);
    svg.clear();
    isChanging = needsUpload = true;
}

Bitmap Texture::Rasterise(float scale) {
    Bitmap bitmap({1, 1});
    const Vector2Int wanted = glm::max(glm::round(size * scale), 1.f);
    if (!svg.empty() && !Guarded(this, "Drawing", [&] { bitmap = Bitmap::FromSvg(svg, wanted); })) {
        svg.clear();
    }
    if (glm::min(bitmap.size, wanted) == bitmap.size) {
        return bitmap;
    }
    // Rounding may leave a last row or column that the picture covers only in part, which would show as a
    // seam.
    Bitmap cropped(glm::min(bitmap.size, wanted));
    for (int y = 0; y < cropped.size.y; ++y) {
        std::copy_n(&bitmap.At(0, y + bitmap.size.y - cropped.size.y), cropped.size.x, &cropped.At(0, y));
    }
    return cropped;
}

TextureRegion Texture::Region(float scale) {
    if (isChanging) {
        if (!changing || changing->size != Pixels().size) {
            changing = std::make_unique<DeviceTexture>(pixels.size);
        }
        if (std::exchange(needsUpload, false)) {
            changing->Upload(pixels);
        }
        return {changing->name};
    }
    const float longest = std::max({size.x, size.y, 1.f});
    scale =
        svg.empty() ? 1 : Clamp(scale > 0 ? scale : 0, kShortestLongSide / longest, kLongestSide / longest);
    std::erase_if(rasters, [](const Raster& raster) { return !raster.slot.IsValid(); });
    for (const Raster& raster : rasters) {
        if (raster.scale >= scale * 0.97f && raster.scale <= scale * kMostShrinking) {
            return raster.slot.Region();
        }
    }
    scale = svg.empty() ? 1 : std::min(RasterScale(scale), kLongestSide / longest);
    return rasters.emplace_back(Raster{scale, AtlasSlot(svg.empty() ? Bitmap(Pixels()) : Rasterise(scale))})
        .slot.Region();
}

void RenderTexture::Describe(Type<RenderTexture>& type) {
    type.Field("size", &RenderTexture::size);
}
REGISTER_TYPE(RenderTexture);

RenderTexture::RenderTexture(Vector2Int pixelSize) {
    size = pixelSize;
}

RenderTexture::~RenderTexture() = default;

const Bitmap& RenderTexture::Pixels() {
    Graphics::DrawInto(*this);
    pixels = Target().Read();
    return pixels;
}

TextureRegion RenderTexture::Region(float) {
    return {Target().TextureName()};
}

Framebuffer& RenderTexture::Target() {
    if (!framebuffer) {
        framebuffer = std::make_unique<Framebuffer>(glm::clamp(size, 1.f, kLongestSide), 0);
    }
    return *framebuffer;
}

}  // namespace engine
