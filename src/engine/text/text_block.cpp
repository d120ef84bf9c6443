/*
 * Keeps a text and its alternative forms, and lays them out on demand. Measuring, fitting and
 * drawing all go through Shaped or OtherForm, which hand the current text and format to a layout
 * first, so the setters need not update it. Placing in the text area follows only where it is
 * needed.
 */
#include "engine/text/text_block.h"

#include "engine/text/unicode.h"
namespace engine {

void TextBlock::SetText(std::string_view value) {
    if (text != value) {
        text = value;
        // The forms belong to the old text, so set the new text first and its forms after it.
        otherForms.clear();
        OnTextChanged();
    }
}

void TextBlock::SetOtherForms(std::vector<std::string> forms) {
    if (otherForms != forms) {
        otherForms = std::move(forms);
        otherLayouts.resize(otherForms.size());
        OnTextChanged();
    }
}

namespace {

// Relies on anchors numbered in rows of three: 3 becomes 5, 4 stays and 5 becomes 3.
TextAnchor Mirrored(TextAnchor anchor) {
    const int place = static_cast<int>(anchor);
    return static_cast<TextAnchor>(place / 3 * 3 + 2 - place % 3);
}

}  // namespace

TextFormat TextBlock::Format() const {
    const TextAnchor shown = IsMirrored() ? Mirrored(alignment) : alignment;
    return {font, fontSize, fontStyle,   shown,       lineSpacing,
            wrap, richText, shrinkToFit, minFontSize, balanced};
}

TextLayout& TextBlock::Shaped() const {
    layout.SetText(text, Format());
    return layout;
}

TextLayout& TextBlock::OtherForm(size_t index) const {
    otherLayouts.resize(otherForms.size());
    otherLayouts[index].SetText(otherForms[index], Format());
    return otherLayouts[index];
}

const TextLayout& TextBlock::Layout() const {
    Shaped().SetScaleLimit(shrinkLimit);
    layout.Place(TextArea());
    return layout;
}

Vector2 TextBlock::Measure(float width) const {
    return Shaped().Measure(width);
}

Vector2 TextBlock::MeasureEveryForm(float width) const {
    // Width and height grow separately: forms of 100 by 20 and 80 by 40 give 100 by 40.
    Vector2 largest = Measure(width);
    for (size_t i = 0; i < otherForms.size(); ++i) {
        largest = glm::max(largest, OtherForm(i).Measure(width));
    }
    return largest;
}

float TextBlock::FittedScaleOfEveryForm() const {
    float scale = Layout().FittedScale();
    for (size_t i = 0; i < otherForms.size(); ++i) {
        TextLayout& form = OtherForm(i);
        form.Place(TextArea());
        // The smallest scale wins, so that one scale suits every form.
        scale = std::min(scale, form.FittedScale());
    }
    return scale;
}

void TextBlock::DrawText(Painter& painter, const Matrix4& world, Color color) const {
    Layout().Draw(painter, world, color, *GetFontMaterial(), visibleCharacters);
}

std::string TextBlock::ShownText() const {
    // A negative count would turn into a huge unsigned length and show everything, hence the floor
    // of 0.
    std::u32string codes = Layout().Codes().substr(0, std::max(VisibleCharacters(), 0));
    // Marks go after the cut, because the visible count includes them.
    std::erase(codes, kRightToLeftMark);
    return EncodeUtf8(codes);
}

}  // namespace engine
