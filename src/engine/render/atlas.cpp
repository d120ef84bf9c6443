/*
 * Packs small pictures onto shared pages and gives larger ones a texture of their own, all with
 * premultiplied pixels. `Reserve` chooses the place and fixes the region, `Prepare` readies the
 * pixels without touching the device, and `Fill` uploads them, so a region can be handed out
 * before its picture exists. The pages and a generation number are shared state: `MakeRoom` drops
 * the pages and raises the number, which makes the slots on them invalid while textures of their
 * own live on.
 */
#include "engine/render/atlas.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

constexpr int kPageSide = 2048;
constexpr int kLongestSharedSide = 640;
constexpr size_t kMostPages = 4;
constexpr float kStepsPerDoubling = 3;

/// Filled with shelves from the bottom up, each from the left.
struct Page {
    struct Shelf {
        Vector2Int free;
        int height;
    };

    std::optional<Vector2Int> Allocate(Vector2Int size) {
        auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
            // A shelf may be taller than the picture by half and 8 pixels more, which limits the
            // waste: a height of 100 takes shelves of 100 to 158.
            return candidate.height >= size.y && candidate.height <= size.y * 3 / 2 + 8 &&
                   candidate.free.x + size.x <= kPageSide;
        });
        if (shelf == shelves.end()) {
            // Only the height is checked for a new shelf, so the caller must keep the width within
            // a page; `Reserve` asks for at most 642 pixels a side.
            if (top + size.y > kPageSide) {
                return std::nullopt;
            }
            shelf = shelves.insert(shelves.end(), {{0, top}, size.y});
            top += size.y;
        }
        return std::exchange(shelf->free, shelf->free + Vector2Int(size.x, 0));
    }

    DeviceTexture texture{{kPageSide, kPageSide}};
    std::vector<Shelf> shelves;
    int top = 0;
};

struct Atlas {
    // A deque does not move its elements when it grows at the end, which `Page` needs, as its
    // texture can be neither copied nor moved.
    std::deque<Page> pages;
    bool pageAhead = false;  ///< The last of `pages` was made ahead, and is not yet drawn on.
    // Starts above the 0 of a default slot, so that an empty slot is not taken for a valid one.
    int generation = 1;
    AtlasSlot white;
    TextureRegion whiteCenter;
};

Atlas& State() {
    static auto* atlas = new Atlas;
    return *atlas;
}

/// With its edge pixels repeated all round, so that filtering never reaches a neighbour.
Bitmap Padded(const Bitmap& bitmap) {
    Bitmap padded(bitmap.size + 2);
    for (int y = 0; y < padded.size.y; ++y) {
        for (int x = 0; x < padded.size.x; ++x) {
            padded.At(x, y) =
                bitmap.At(Clamp(x - 1, 0, bitmap.size.x - 1), Clamp(y - 1, 0, bitmap.size.y - 1));
        }
    }
    return padded;
}

void Premultiply(Bitmap& bitmap) {
    for (Color32& pixel : bitmap.pixels) {
        if (pixel.a == 255) {
            continue;
        }
        // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, so 100.
        auto scaled = [&](uint8_t channel) { return static_cast<uint8_t>((channel * pixel.a + 127) / 255); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

void UploadAsItIs(unsigned texture, const Bitmap& bitmap, Vector2Int at) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

}  // namespace

DeviceTexture::DeviceTexture(Vector2Int size) : size(size) {
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

DeviceTexture::~DeviceTexture() {
    glDeleteTextures(1, &name);
}

void DeviceTexture::Upload(Bitmap bitmap, Vector2Int at) {
    UploadPremultiplied(name, std::move(bitmap), at);
}

void UploadPremultiplied(unsigned texture, Bitmap bitmap, Vector2Int at) {
    Premultiply(bitmap);
    UploadAsItIs(texture, bitmap, at);
}

AtlasSlot::AtlasSlot(Bitmap bitmap) : AtlasSlot(Reserve(bitmap.size)) {
    Fill(std::move(bitmap));
}

AtlasSlot AtlasSlot::Reserve(Vector2Int size) {
    AtlasSlot slot;
    slot.generation = State().generation;
    if (std::max(size.x, size.y) > kLongestSharedSide) {
        slot.own = std::make_shared<DeviceTexture>(size);
        slot.region.texture = slot.own->name;
        return slot;
    }
    const Vector2Int padded = size + 2;
    Atlas& atlas = State();
    // Only the newest page in use is tried, so that what appears together lies together.
    Page* newest = atlas.pages.size() > (atlas.pageAhead ? 1 : 0)
                       ? &atlas.pages[atlas.pages.size() - (atlas.pageAhead ? 2 : 1)]
                       : nullptr;
    std::optional<Vector2Int> at = newest ? newest->Allocate(padded) : std::nullopt;
    if (!at) {
        // A page made ahead is already the last of `pages`, so clearing the flag is enough to
        // bring it into use.
        if (!std::exchange(atlas.pageAhead, false)) {
            atlas.pages.emplace_back();
        }
        newest = &atlas.pages.back();
        at = newest->Allocate(padded);
    }
    slot.at = *at;
    // Skips the padding: a 100-pixel picture placed at 0 has a region that starts at 1/2048 and
    // spans 100/2048.
    slot.region = {newest->texture.name, Vector2(*at + 1) / float{kPageSide},
                   Vector2(size) / float{kPageSide}};
    return slot;
}

void AtlasSlot::Fill(Bitmap bitmap) {
    Fill(Prepare(std::move(bitmap), HasOwnTexture()));
}

AtlasSlot::Prepared AtlasSlot::Prepare(Bitmap bitmap, bool ownTexture) {
    Prepared prepared;
    if (ownTexture) {
        prepared.opaque = std::ranges::all_of(bitmap.pixels, [](Color32 pixel) { return pixel.a == 255; });
        prepared.pixels = std::move(bitmap);
    } else {
        prepared.pixels = Padded(bitmap);
    }
    Premultiply(prepared.pixels);
    return prepared;
}

// The pixels must have been prepared for this slot's kind, since padding makes them 2 larger each
// way. A shared slot from before `MakeRoom` uploads nothing, as its page is gone.
void AtlasSlot::Fill(Prepared prepared) {
    if (own) {
        own->opaque = prepared.opaque;
        UploadAsItIs(own->name, prepared.pixels, {});
    } else if (IsValid()) {
        UploadAsItIs(region.texture, prepared.pixels, at);
    }
}

TextureRegion AtlasSlot::Region() const {
    TextureRegion shown = region;
    shown.opaque = own && own->opaque;
    return shown;
}

bool AtlasSlot::IsValid() const {
    return own || generation == State().generation;
}

const TextureRegion& AtlasSlot::White() {
    Atlas& atlas = State();
    if (!atlas.white.IsValid()) {
        atlas.white = AtlasSlot(Bitmap({2, 2}, {255, 255, 255, 255}));
        // With a size of zero, every coordinate maps to the middle of the four white pixels.
        atlas.whiteCenter = {atlas.white.region.texture, atlas.white.region.Map(Vector2(0.5f)), Vector2()};
    }
    return atlas.whiteCenter;
}

void AtlasSlot::MakeRoom() {
    Atlas& atlas = State();
    // The page ahead does not count: four in use and one waiting are kept, five in use are
    // cleared.
    if (atlas.pages.size() - (atlas.pageAhead ? 1 : 0) > kMostPages) {
        atlas.pages.clear();
        atlas.pageAhead = false;
        ++atlas.generation;
    }
}

bool AtlasSlot::MakePageAhead() {
    Atlas& atlas = State();
    // However little the newest holds, what is left of it may be less than a window's pictures need: the
    // glass's fill more than half a page.
    if (atlas.pageAhead || atlas.pages.empty()) {
        return false;
    }
    atlas.pages.emplace_back();
    atlas.pageAhead = true;
    return true;
}

// Steps are a third of a doubling apart. The 0.05 lets a scale about 1% above a step stay on it:
// 1.01 gives 1, while 1.3 gives 2^(2/3), about 1.59.
float RasterScale(float scale) {
    return std::exp2(std::ceil(std::log2(scale) * kStepsPerDoubling - 0.05f) / kStepsPerDoubling);
}

}  // namespace engine
