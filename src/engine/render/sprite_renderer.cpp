/*
 * Draws one sprite as a quad tinted by `color`. The quad that is drawn and the bounds both come
 * from the sprite's `LocalRect`, placed by the object's world matrix.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/data/describe.h"
#include "engine/render/painter.h"

namespace engine {

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Field("sprite", &SpriteRenderer::sprite);
    type.Field("color", &SpriteRenderer::color);
}
REGISTER_TYPE(SpriteRenderer);

Bounds SpriteRenderer::WorldBounds() const {
    const Rect rect = sprite ? sprite->LocalRect() : Rect();
    return Bounds{{rect.Min(), 0}, {rect.Max(), 0}}.Transformed(GetTransform()->WorldMatrix());
}

void SpriteRenderer::Draw(Painter& painter) {
    if (!sprite || !(color.a > 0)) {
        return;
    }
    static Shape quad;
    quad.Clear();
    quad.AddQuad(sprite->LocalRect());
    const Matrix4& world = GetTransform()->WorldMatrix();
    // Screen pixels to one sprite pixel: 200 against 100 to the unit gives 2.
    const float scale = painter.PixelsPerUnit(world) / sprite->PixelsPerUnit();
    const Look look = LookOf();
    const Ref<Texture> replaced = look.GetTexture(Properties::mainTex);
    const bool isReplaced = replaced && replaced != sprite->GetTexture();
    // A replacement fills the same quad, so its scale follows the heights: a sprite 64 pixels high
    // at scale 2 needs a 256-pixel replacement at 0.5.
    painter.Draw(quad, world,
                 isReplaced ? replaced->Region(scale * sprite->PixelSize().y / replaced->Size().y)
                            : sprite->Region(scale),
                 color, look);
}

}  // namespace engine
