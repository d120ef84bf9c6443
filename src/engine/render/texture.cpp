#include "engine/render/texture.h"

#include "engine/core/log.h"
#include "engine/core/workers.h"
#include "engine/data/describe.h"
#include "engine/render/framebuffer.h"
#include "engine/render/graphics.h"

namespace engine {
namespace {

constexpr float kLongestSide = 4096;
constexpr float kShortestLongSide = 16;
/// Filtering shrinks a picture by this much and no more before it looks rough.
constexpr float kMostShrinking = 1.7f;

/// Exactly `wanted`, so that its place can be kept before it is drawn. Rounding may leave a last row or
/// column that the picture covers only in part, which would show as a seam: it is cut off. Rounding the other
/// way leaves the picture a pixel short, and its edge is repeated.
Bitmap Fitted(Bitmap bitmap, Vector2Int wanted) {
    if (bitmap.size == wanted) {
        return bitmap;
    }
    // Both keep their bottom row first, and the rounding falls on the right and at the bottom.
    Bitmap fitted(wanted);
    const Vector2Int last = bitmap.size - 1;
    const int shift = bitmap.size.y - wanted.y;
    for (int y = 0; y < wanted.y; ++y) {
        for (int x = 0; x < wanted.x; ++x) {
            fitted.At(x, y) = bitmap.At(std::min(x, last.x), Clamp(y + shift, 0, last.y));
        }
    }
    return fitted;
}

/// Pictures being drawn on the workers, to be put in their places before the frame's draw calls.
struct PendingRaster {
    Ref<Texture> texture;
    AtlasSlot slot;
    Vector2Int size;
    std::future<AtlasSlot::Prepared> prepared;
};

std::vector<PendingRaster>& Pending() {
    static auto* pending = new std::vector<PendingRaster>;
    return *pending;
}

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

Vector2Int Texture::RasterSize(float scale) const {
    return glm::max(glm::round(size * scale), 1.f);
}

Bitmap Texture::Rasterise(float scale) {
    if (svg.empty()) {
        return Bitmap({1, 1});
    }
    const Vector2Int wanted = RasterSize(scale);
    Bitmap bitmap(wanted);
    if (!Guarded(this, "Drawing", [&] { bitmap = Fitted(Bitmap::FromSvg(svg, wanted), wanted); })) {
        svg.clear();
    }
    return bitmap;
}

AtlasSlot Texture::RasteriseOnWorker(float scale) {
    const Vector2Int wanted = RasterSize(scale);
    AtlasSlot slot = AtlasSlot::Reserve(wanted);
    // The pixels are made ready for the device there too: only their upload waits for the painter.
    Pending().push_back(
        {Ref<Texture>(this), slot, wanted, Workers::Run([document = svg, wanted, own = slot.HasOwnTexture()] {
             return AtlasSlot::Prepare(Fitted(Bitmap::FromSvg(document, wanted), wanted), own);
         })});
    return slot;
}

void Texture::FinishRasters(size_t count) {
    std::vector<PendingRaster>& pending = Pending();
    const auto end = pending.begin() + static_cast<std::ptrdiff_t>(std::min(count, pending.size()));
    std::vector<PendingRaster> finishing(std::make_move_iterator(pending.begin()),
                                         std::make_move_iterator(end));
    pending.erase(pending.begin(), end);
    for (PendingRaster& raster : finishing) {
        AtlasSlot::Prepared prepared;
        const bool drawn =
            Guarded(raster.texture.Get(), "Drawing", [&] { prepared = raster.prepared.get(); });
        if (!drawn) {
            prepared = AtlasSlot::Prepare(Bitmap(raster.size), raster.slot.HasOwnTexture());
        }
        if (!drawn && raster.texture) {
            // Like one drawn here: the error is told once, and the picture stays empty.
            raster.texture->svg.clear();
        }
        raster.slot.Fill(std::move(prepared));
    }
}

size_t Texture::RastersPending() {
    return Pending().size();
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
    if (svg.empty()) {
        return rasters.emplace_back(Raster{1, AtlasSlot(Bitmap(Pixels()))}).slot.Region();
    }
    scale = std::min(RasterScale(scale), kLongestSide / longest);
    return rasters.emplace_back(Raster{scale, RasteriseOnWorker(scale)}).slot.Region();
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
