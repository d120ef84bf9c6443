#include "engine/text/text_block.h"

namespace engine {

void TextBlock::SetText(std::string_view value) {
    if (text != value) {
        text = value;
        OnTextChanged();
    }
}

TextLayout& TextBlock::Shaped() const {
    layout.SetText(
        text, {font, fontSize, fontStyle, alignment, lineSpacing, wrap, richText, shrinkToFit, minFontSize});
    return layout;
}

const TextLayout& TextBlock::Layout() const {
    Shaped().Place(TextArea());
    return layout;
}

Vector2 TextBlock::Measure(float width) const {
    return Shaped().Measure(width);
}

void TextBlock::DrawText(Painter& painter, const Matrix4& world, Color color) const {
    Layout().Draw(painter, world, color, *GetFontMaterial(), visibleCharacters);
}

}  // namespace engine
