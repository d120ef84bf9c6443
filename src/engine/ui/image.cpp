/*
 * Draws sprites and textures in a rectangle and tells layout what size they would like. Draw picks
 * one of three shapes: a fan for a radial fill, nine slices for a sprite with borders, or a single
 * quad. Slices and quad both pass through AddFilledQuad, which cuts them to the filled part. All
 * shapes are built in one shared scratch shape and handed to the painter before the next is begun.
 */
#include "engine/ui/image.h"

#include "engine/data/describe.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

constexpr float kEighthOfATurn = 45;

Shape& ScratchShape() {
    static Shape shape;
    // Each call empties the same shape, so a reference from an earlier call must no longer be in
    // use.
    shape.Clear();
    return shape;
}

void SetRectSize(RectTransform& rect, Vector2 size) {
    // With both anchors at one point the parent's size adds nothing, and the size delta is the
    // whole size.
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(size);
}

}  // namespace

void Image::Describe(Type<Image>& type) {
    type.Field("sprite", &Image::sprite);
    type.Field("preserveAspect", &Image::preserveAspect);
    type.Field("borderScale", &Image::borderScale);
    type.Field("fill", &Image::fill);
    type.Field("fillAmount", &Image::fillAmount);
    type.Field("fillOrigin", &Image::fillOrigin);
    type.Field("fillClockwise", &Image::fillClockwise);
    type.Field("alphaHitThreshold", &Image::alphaHitThreshold);
    type.Field("mirrorInRightToLeft", &Image::mirrorInRightToLeft);
}
REGISTER_TYPE(Image);
REGISTER_ENUM(Image::Fill, None, FromLeft, FromRight, FromBottom, FromTop, Radial);

void Image::SetSprite(Ref<Sprite> value) {
    // The exchange yields the old sprite, so layout is marked only when the sprite really changes.
    if (std::exchange(sprite, value) != value) {
        Layout::MarkDirty(*this);
    }
}

void Image::SetOverrideSprite(Ref<Sprite> value) {
    if (std::exchange(overrideSprite, value) != value) {
        Layout::MarkDirty(*this);
    }
}

Vector2 Image::NativeSize() const {
    return OverrideSprite() ? OverrideSprite()->LocalRect().Size() * Sprite::kUsualPixelsPerUnit : Vector2();
}

void Image::SetNativeSize() {
    if (OverrideSprite()) {
        SetRectSize(*GetRect(), NativeSize());
    }
}

bool Image::IsSliced() const {
    return OverrideSprite() && OverrideSprite()->Border() != Vector4() && fill != Fill::Radial;
}

Wish Image::WishAlong(int axis) const {
    if (!IsSliced()) {
        return {.preferred = NativeSize()[axis]};
    }
    // A sliced image can stretch its middle, so it asks for its borders alone. Entries axis and
    // axis + 2 are the two opposite sides: borders of 12 and 12 at a borderScale of 1 give 24.
    return {.preferred =
                (OverrideSprite()->Border()[axis] + OverrideSprite()->Border()[axis + 2]) * borderScale};
}

Rect Image::DrawnRect() const {
    const Rect rect = LocalRect();
    if (!preserveAspect || !OverrideSprite()) {
        return rect;
    }
    // The smaller ratio fits the sprite on both axes, and the pivot shares out the space left
    // over. A 50 by 50 sprite in a 200 by 100 rectangle has ratios 4 and 2 and is drawn at 100 by
    // 100; a pivot of 0.5 leaves 50 on each side.
    const Vector2 fits = rect.Size() / NativeSize();
    const Vector2 size = NativeSize() * std::min(fits.x, fits.y);
    const Vector2 min = rect.Min() + (rect.Size() - size) * GetRect()->Pivot();
    return Rect::FromCorners(min, min + size);
}

bool Image::Hits(Vector2 localPoint) const {
    if (alphaHitThreshold <= 0 || !OverrideSprite()) {
        return Graphic::Hits(localPoint);
    }
    const Rect area = DrawnRect();
    // The point is turned into a fraction of the drawn area, not of the whole rectangle, so space
    // left by preserveAspect is not hit.
    return area.Contains(localPoint) &&
           OverrideSprite()->AlphaAt((localPoint - area.Min()) / area.Size()) >= alphaHitThreshold;
}

void Image::Draw(Painter& painter, Color drawn) {
    const Rect area = DrawnRect();
    // Written as a negation so that a NaN size returns here as well.
    if (!(area.width > 0 && area.height > 0)) {
        return;
    }
    const Ref<Sprite>& shown = OverrideSprite();
    const Vector2 stretch = shown ? area.Size() / shown->PixelSize() : Vector2(1);
    // The axis stretched more decides the resolution asked for: a 100 by 100 pixel sprite over 200
    // by 50 units counts as 2 units per pixel.
    float unitsPerPixel = std::max(stretch.x, stretch.y);
    Shape& shape = ScratchShape();
    if (fill == Fill::Radial) {
        AddFan(shape, area);
    } else if (IsSliced()) {
        // The borders keep one scale while the middle stretches, so that scale sets the resolution
        // instead of the overall stretch.
        unitsPerPixel = AddSlices(shape, area);
    } else {
        AddFilledQuad(shape, area, {0, 0, 1, 1});
    }
    const Matrix4& world = GetTransform()->WorldMatrix();
    const TextureRegion region =
        shown ? shown->Region(painter.PixelsPerUnit(world) * unitsPerPixel) : AtlasSlot::White();
    // The turn takes x to twice the centre minus x: with the centre at 50, a point at 20 lands on
    // 80.
    if (mirrorInRightToLeft && GetRect()->IsMirrored()) {
        // Turned round its middle, so that it points the way the text reads.
        const Matrix4 turned = Compose({2 * area.Center().x, 0, 0}, Quaternion(1, 0, 0, 0), {-1, 1, 1});
        painter.Draw(shape, world * turned, region, drawn, {*GetMaterial()});
        return;
    }
    painter.Draw(shape, world, region, drawn, {*GetMaterial()});
}

float Image::AddSlices(Shape& shape, const Rect& area) const {
    const Sprite& shown = *OverrideSprite();
    const Vector2 low(shown.Border()[0], shown.Border()[1]);
    const Vector2 high(shown.Border()[2], shown.Border()[3]);
    // Both axes shrink alike where the borders do not fit, so that round corners stay round.
    const Vector2 fits = area.Size() / glm::max(low + high, 1e-3f);
    // Borders of 20 and 20 in an area 30 wide fit at 0.75, and that also limits the other axis.
    // The lower bound in the division above covers an axis without borders.
    const float scale = std::min({borderScale * NativeSize().x / shown.PixelSize().x, fits.x, fits.y});
    const Vector2 edges[] = {area.Min(), area.Min() + low * scale, area.Max() - high * scale, area.Max()};
    const Vector2 uvs[] = {Vector2(0), low / shown.PixelSize(), 1.f - high / shown.PixelSize(), Vector2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            AddFilledQuad(shape,
                          Rect::FromCorners({edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}),
                          Rect::FromCorners({uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}));
        }
    }
    return scale;
}

void Image::AddFilledQuad(Shape& shape, const Rect& quad, const Rect& uv) const {
    Vector2 min = quad.Min();
    Vector2 max = quad.Max();
    if (fill != Fill::None) {
        const Rect area = DrawnRect();
        const int axis = fill == Fill::FromLeft || fill == Fill::FromRight ? 0 : 1;
        // Measured over the whole drawn area, not this quad, so all nine slices share one cut. In
        // an area from 0 to 100 filled to 0.3 from the left, a slice from 0 to 20 stays whole, one
        // from 20 to 80 ends at 30, and one from 80 to 100 drops out below.
        const float filled = area.Size()[axis] * Clamp01(fillAmount);
        // A bar fills from the side on which its language begins.
        const bool fromLeft = fill == Fill::FromLeft && !GetRect()->IsMirrored();
        const bool fromMirroredRight = fill == Fill::FromRight && GetRect()->IsMirrored();
        if (fromLeft || fromMirroredRight || fill == Fill::FromBottom) {
            max[axis] = std::min(max[axis], area.Min()[axis] + filled);
        } else {
            // Also takes FromLeft in a mirrored rectangle, which then fills from the right.
            min[axis] = std::max(min[axis], area.Max()[axis] - filled);
        }
    }
    if (min.x < max.x && min.y < max.y) {
        // Texture coordinates are cut in the same proportion, so a partial fill hides part of the
        // picture instead of squeezing it.
        auto uvAt = [&](Vector2 point) { return uv.Min() + uv.Size() * (point - quad.Min()) / quad.Size(); };
        shape.AddQuad(Rect::FromCorners(min, max), Rect::FromCorners(uvAt(min), uvAt(max)));
    }
}

void Image::AddFan(Shape& shape, const Rect& area) const {
    auto at = [&](Vector2 uv) { return Shape::Point{area.Min() + area.Size() * uv, uv}; };
    auto rim = [&](float degrees) {
        // Zero degrees points up and angles grow clockwise. Dividing by the larger component moves
        // the point from a circle to the edge of the square: 45 degrees gives the corner (1, 1).
        const Vector2 direction(std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad));
        return at(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    const float sweep = 360 * Clamp01(fillAmount);
    // A counterclockwise fill is the same sector begun earlier, so the loop can always count
    // upwards: origin 0 with a quarter filled runs from 270 to 360.
    float from = Repeat(fillClockwise ? fillOrigin : fillOrigin - sweep, 360);
    // A sweep from 30 to 120 stops at 45, 90 and 120. Without a stop at the corners, a triangle
    // would cut straight across them. Taking the floor plus one moves on even when from is already
    // a multiple of 45.
    for (const float end = from + sweep; from < end;) {
        // Each triangle ends at the next corner or middle of a side.
        const float to = std::min(end, (std::floor(from / kEighthOfATurn) + 1) * kEighthOfATurn);
        shape.AddTriangle(at(Vector2(0.5f)), rim(from), rim(to));
        from = to;
    }
}

void TextureImage::Describe(Type<TextureImage>& type) {
    type.Field("texture", &TextureImage::texture);
    type.Field("uvRect", &TextureImage::uvRect);
}
REGISTER_TYPE(TextureImage);

void TextureImage::SetNativeSize() {
    if (texture) {
        // The size follows the part shown: a uvRect half as wide gives half the texture's width,
        // and one of width 2 gives double.
        SetRectSize(*GetRect(), texture->Size() * uvRect.Size());
    }
}

void TextureImage::Draw(Painter& painter, Color drawn) {
    Shape& shape = ScratchShape();
    shape.AddQuad(LocalRect(), uvRect);
    const Matrix4& world = GetTransform()->WorldMatrix();
    const float pixels = painter.PixelsPerUnit(world) * LocalRect().height;
    // Screen pixels for each texture pixel, judged by height: 100 units at 2 pixels per unit over
    // a texture 400 high asks for 0.5.
    painter.Draw(shape, world, texture ? texture->Region(pixels / texture->Size().y) : AtlasSlot::White(),
                 drawn, {*GetMaterial()});
}

}  // namespace engine
