#pragma once

#include <memory>

#include "engine/render/bitmap.h"

namespace engine {

/// A texture on the graphics device. Its pixels are premultiplied.
class DeviceTexture {
public:
    explicit DeviceTexture(Vector2Int size);
    ~DeviceTexture();
    DeviceTexture(const DeviceTexture&) = delete;
    DeviceTexture& operator=(const DeviceTexture&) = delete;

    void Upload(Bitmap bitmap, Vector2Int at = {});

    const Vector2Int size;
    unsigned name = 0;
    bool opaque = false;  ///< Every pixel of the last upload is.
};

/// Premultiplies the pixels and puts them on `texture` at `at`.
void UploadPremultiplied(unsigned texture, Bitmap bitmap, Vector2Int at = {});

/// Where a picture lies on the device. Valid for the frame that is being drawn.
struct TextureRegion {
    /// From the picture's own coordinates (0..1, from the bottom left) to the device texture's.
    Vector2 Map(Vector2 uv) const { return origin + uv * size; }

    unsigned texture = 0;
    Vector2 origin;
    Vector2 size{1};
    /// Every pixel of the texture is opaque, so that the picture may cover what lies behind it without
    /// blending. Only a picture with a texture of its own is looked at: one on the shared atlas is not.
    bool opaque = false;
};

/// A picture that has been put on the device: a small one on a page of the shared atlas, so that pictures and
/// glyphs draw together, a large one in a texture of its own. Only for use while drawing.
class AtlasSlot {
public:
    AtlasSlot() = default;
    explicit AtlasSlot(Bitmap bitmap);
    /// A place for a picture of `size` that is yet to be made. Its region may be drawn with once `Fill` has
    /// put the picture there, before the draw calls are made.
    static AtlasSlot Reserve(Vector2Int size);
    /// `bitmap` has the size reserved.
    void Fill(Bitmap bitmap);

    /// A picture made ready for a slot: padded for the shared atlas, premultiplied, its opacity known.
    struct Prepared {
        Bitmap pixels;
        bool opaque = false;
    };
    /// The work of `Fill` that needs no device, for any thread: `ownTexture` is the slot's
    /// `HasOwnTexture`.
    static Prepared Prepare(Bitmap bitmap, bool ownTexture);
    void Fill(Prepared prepared);
    bool HasOwnTexture() const { return own != nullptr; }

    /// False when empty, and once the atlas has been emptied to make room.
    bool IsValid() const;
    TextureRegion Region() const;

    /// Opaque white.
    static const TextureRegion& White();
    /// Between frames: empties the atlas if it has grown too large.
    static void MakeRoom();
    /// Between frames, in one that has time to spare: makes the page that the atlas will need next, unless
    /// one is waiting already. A software device takes longer to make a page than to draw a frame, and a
    /// window whose pictures overflow the newest page would wait for it. Pictures go on filling the newest
    /// page first. Returns whether it made one.
    static bool MakePageAhead();

private:
    TextureRegion region;
    Vector2Int at;  ///< On its page of the atlas, with the padding.
    std::shared_ptr<DeviceTexture> own;
    int generation = 0;
};

/// Pictures are rasterised in steps of size, so that one that grows or shrinks is not redrawn every frame.
/// Gives the first step at or above `scale`.
float RasterScale(float scale);

}  // namespace engine
