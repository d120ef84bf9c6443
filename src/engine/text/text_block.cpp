#include "engine/text/text_block.h"

#include "engine/text/unicode.h"
namespace engine {

void TextBlock::SetText(std::string_view value) {
    if (text != value) {
        text = value;
        OnTextChanged();
    }
}

namespace {

TextAnchor Mirrored(TextAnchor anchor) {
    const int place = static_cast<int>(anchor);
    return static_cast<TextAnchor>(place / 3 * 3 + 2 - place % 3);
}

}  // namespace

TextLayout& TextBlock::Shaped() const {
    const TextAnchor shown = IsMirrored() ? Mirrored(alignment) : alignment;
    layout.SetText(text,
                   {font, fontSize, fontStyle, shown, lineSpacing, wrap, richText, shrinkToFit, minFontSize});
    return layout;
}

const TextLayout& TextBlock::Layout() const {
    Shaped().SetScaleLimit(shrinkLimit);
    layout.Place(TextArea());
    return layout;
}

Vector2 TextBlock::Measure(float width) const {
    return Shaped().Measure(width);
}

void TextBlock::DrawText(Painter& painter, const Matrix4& world, Color color) const {
    Layout().Draw(painter, world, color, *GetFontMaterial(), visibleCharacters);
}

std::string TextBlock::ShownText() const {
    std::u32string codes = Layout().Codes().substr(0, std::max(VisibleCharacters(), 0));
    std::erase(codes, kRightToLeftMark);
    return EncodeUtf8(codes);
}

}  // namespace engine
