#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace engine {

struct Shape;

/// A sprite in a rectangle; without one, the rectangle in its colour. A sprite with a border is sliced.
class Image : public Graphic, public LayoutSource {
public:
    /// Where a partial fill begins. `Radial` goes round from `fillOrigin`.
    enum class Fill { None, FromLeft, FromRight, FromBottom, FromTop, Radial };

    static void Describe(Type<Image>& type);

    const Ref<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(Ref<Sprite> value);
    /// What is shown: the override, else the sprite.
    const Ref<Sprite>& OverrideSprite() const { return overrideSprite ? overrideSprite : sprite; }
    void SetOverrideSprite(Ref<Sprite> value);

    bool IsSliced() const;
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = value > 0 ? std::min(value, 1.f) : 0; }
    /// Gives the rectangle the sprite's size, at 100 units to its unit.
    void SetNativeSize();

    Wish WishAlong(int axis) const override;
    bool Hits(Vector2 localPoint) const override;
    void Draw(Painter& painter, Color drawn) override;

    bool preserveAspect = false;
    float borderScale = 1;
    Fill fill = Fill::None;
    float fillOrigin = 0;  ///< Degrees clockwise from the top.
    bool fillClockwise = true;
    float alphaHitThreshold = 0;  ///< The pointer passes through where the sprite is more transparent.
    /// Drawn turned round where its rectangle stands mirrored: an arrow that points the way the text reads.
    bool mirrorInRightToLeft = false;

private:
    Vector2 NativeSize() const;
    Rect DrawnRect() const;
    /// Returns how many units a pixel of the sprite covers.
    float AddSlices(Shape& shape, const Rect& area) const;
    void AddFilledQuad(Shape& shape, const Rect& quad, const Rect& uv) const;
    void AddFan(Shape& shape, const Rect& area) const;

    Ref<Sprite> sprite;
    Ref<Sprite> overrideSprite;
    float fillAmount = 1;
};

/// A texture, or a part of one, stretched over a rectangle.
class TextureImage : public Graphic {
public:
    static void Describe(Type<TextureImage>& type);

    void SetNativeSize();
    void Draw(Painter& painter, Color drawn) override;

    Ref<Texture> texture;
    Rect uvRect{0, 0, 1, 1};
};

}  // namespace engine
