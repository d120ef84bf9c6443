#pragma once

#include "engine/render/texture.h"

namespace engine {

/// A rectangle of a texture, with the point that it hangs by. A picture file can be named as one directly.
class Sprite : public Asset {
public:
    static constexpr float kUsualPixelsPerUnit = 100;

    static void Describe(Type<Sprite>& type);

    /// `rect` is in the texture's pixels from the bottom left; an empty one is the whole texture.
    static Ref<Sprite> Create(Ref<Texture> texture, Rect rect = {}, Vector2 pivot = Vector2(0.5f),
                              float pixelsPerUnit = kUsualPixelsPerUnit, Vector4 border = {});

    const Ref<Texture>& GetTexture() const { return texture; }
    Rect PixelRect() const;
    Vector2 PixelSize() const { return PixelRect().Size(); }
    /// A fraction of the size.
    Vector2 Pivot() const { return pivot; }
    float PixelsPerUnit() const { return pixelsPerUnit; }
    /// What slicing leaves unstretched, in pixels: left, bottom, right, top.
    Vector4 Border() const { return border; }
    /// In world units round the pivot.
    Rect LocalRect() const;
    /// At a fraction of its rectangle.
    float AlphaAt(Vector2 uv) const;

    /// While drawing: see `Texture::Region`.
    TextureRegion Region(float scale) const;

private:
    Ref<Texture> texture;
    Rect rect;
    Vector2 pivot{0.5f};
    float pixelsPerUnit = kUsualPixelsPerUnit;
    Vector4 border;
};

}  // namespace engine
