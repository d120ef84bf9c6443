/*
 * Gives a text block its rectangle and its world matrix, from the object that it sits on.
 */
#include "engine/text/text_renderer.h"

#include "engine/data/describe.h"
#include "engine/scene/rect_transform.h"

namespace engine {

void TextRenderer::Describe(Type<TextRenderer>& type) {
    DescribeText(type);
    type.Field("color", &TextRenderer::color);
}
REGISTER_TYPE(TextRenderer);

Rect TextRenderer::TextArea() const {
    if (const Ref<RectTransform> rect = GetRect()) {
        return rect->LocalRect();
    }
    const Vector2 size = Measure();
    const Vector2 anchor = AnchorFractions(Alignment());
    // Puts the anchor on the origin: a text of 100 by 40 with fractions (0, 0) gets {0, -40, 100,
    // 40} and hangs below it.
    return {-size.x * anchor.x, size.y * (anchor.y - 1), size.x, size.y};
}

Bounds TextRenderer::WorldBounds() const {
    const Rect& extent = Layout().Extent();
    return Bounds{{extent.Min(), 0}, {extent.Max(), 0}}.Transformed(GetTransform()->WorldMatrix());
}

void TextRenderer::Draw(Painter& painter) {
    DrawText(painter, GetTransform()->WorldMatrix(), LookOf().Tint(color));
}

}  // namespace engine
