#pragma once

#include "engine/text/text_layout.h"

namespace engine {

/// What a label and a text in the world have in common: a text, its format and its paint.
class TextBlock {
public:
    virtual ~TextBlock() = default;

    const std::string& Text() const { return text; }
    /// What can be read of it: in reading order, without tags.
    std::string ShownText() const;
    /// Forgets its other forms.
    void SetText(std::string_view value);
    /// The same text in the other languages that the game offers. Its room is then wished for the longest of
    /// them, and a `TextSizeGroup` sets it at a size that fits each of them too, so that a panel keeps one
    /// layout and one size of text in every language.
    void SetOtherForms(std::vector<std::string> forms);

    const Ref<Font>& GetFont() const { return font ? font : Font::Default(); }
    void SetFont(const Ref<Font>& value) { Change(font, value); }
    /// Before any shrinking.
    float FontSize() const { return fontSize; }
    void SetFontSize(float value) { Change(fontSize, value); }
    FontStyle GetFontStyle() const { return fontStyle; }
    void SetFontStyle(FontStyle value) { Change(fontStyle, value); }
    TextAnchor Alignment() const { return alignment; }
    void SetAlignment(TextAnchor value) { Change(alignment, value); }
    void SetWrap(bool value) { Change(wrap, value); }
    /// While off, tags are shown as they stand.
    void SetRichText(bool value) { Change(richText, value); }
    void SetShrinkToFit(bool value) { Change(shrinkToFit, value); }
    bool ShrinksToFit() const { return shrinkToFit; }
    /// Set by its neighbours of one kind, which shrink together: see `TextSizeGroup`.
    void SetShrinkLimit(float scale) { shrinkLimit = scale; }

    /// Shared with other texts: change a copy (`Assets::Copy`).
    const Ref<FontMaterial>& GetFontMaterial() const {
        return fontMaterial ? fontMaterial : FontMaterial::Default();
    }
    void SetFontMaterial(Ref<FontMaterial> value) { fontMaterial = std::move(value); }

    /// How many characters are drawn, in reading order and not counting tags. The others keep their room.
    int VisibleCharacters() const { return visibleCharacters; }
    void SetVisibleCharacters(int count) { visibleCharacters = count; }

    /// Always up to date, in the object's own space.
    const TextLayout& Layout() const;
    /// The size that it takes at its full font size when wrapped at `width`.
    Vector2 Measure(float width = INFINITY) const;
    /// The largest that it or any of its other forms takes.
    Vector2 MeasureEveryForm(float width = INFINITY) const;
    /// What shrinking asks of its font size, for it and each of its other forms.
    float FittedScaleOfEveryForm() const;

protected:
    /// For the `Describe` of a component that is one.
    template <class T>
    static void DescribeText(Type<T>& type) {
        type.Field("text", &TextBlock::text);
        type.Field("font", &TextBlock::font);
        type.Field("fontSize", &TextBlock::fontSize);
        type.Field("fontStyle", &TextBlock::fontStyle);
        type.Field("fontMaterial", &TextBlock::fontMaterial);
        type.Field("alignment", &TextBlock::alignment);
        type.Field("lineSpacing", &TextBlock::lineSpacing);
        type.Field("wrap", &TextBlock::wrap);
        type.Field("richText", &TextBlock::richText);
        type.Field("shrinkToFit", &TextBlock::shrinkToFit);
        type.Field("minFontSize", &TextBlock::minFontSize);
        type.Field("balanced", &TextBlock::balanced);
        type.Field("visibleCharacters", &TextBlock::visibleCharacters);
    }

    virtual Rect TextArea() const = 0;
    /// Whether it stands mirrored, for a right-to-left language: then a left alignment means the right.
    virtual bool IsMirrored() const { return false; }
    /// The text may now measure differently.
    virtual void OnTextChanged() {}
    void DrawText(Painter& painter, const Matrix4& world, Color color) const;

private:
    template <class T>
    void Change(T& field, const T& value) {
        if (field != value) {
            field = value;
            OnTextChanged();
        }
    }

    TextFormat Format() const;
    TextLayout& Shaped() const;
    TextLayout& OtherForm(size_t index) const;

    std::string text;
    Ref<Font> font;
    float fontSize = 36;
    FontStyle fontStyle = FontStyle::Normal;
    Ref<FontMaterial> fontMaterial;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    float lineSpacing = 1;
    bool wrap = true;
    bool richText = true;
    bool shrinkToFit = false;
    float minFontSize = 8;
    bool balanced = false;
    int visibleCharacters = TextLayout::kAllCharacters;
    float shrinkLimit = 1;
    mutable TextLayout layout;
    std::vector<std::string> otherForms;
    mutable std::vector<TextLayout> otherLayouts;
};

}  // namespace engine
