#pragma once

#include "engine/text/font.h"
#include "engine/text/rich_text.h"

namespace engine {

/// A text with its glyphs, widths and directions found, but not yet broken into lines.
struct ShapedText : RichText {
    struct Glyph {
        Typeface* typeface;
        uint32_t glyph;
        int character;
        Vector2 offset;  ///< From the character's left edge on the baseline.
    };

    /// Call after `Parse`.
    void Shape(Font& font);
    int Count() const { return static_cast<int>(codes.size()); }
    /// Whether a line may wrap between this character and the one before.
    bool CanBreakBefore(int index) const;
    bool IsBlank(int index) const;

    std::vector<Glyph> glyphs;
    std::vector<float> advances;      ///< By character. A joined group's width is all on its first.
    std::vector<signed char> levels;  ///< By character. Odd ones run from right to left.
    bool rightToLeft = false;

private:
    /// Whether the word that ends at `last` is a number, which keeps to the word after it.
    bool IsCount(int last) const;
    void FindLevels(int begin, int end);
    void ShapeParagraph(Font& font, int begin, int end);
    void ShapeRun(Typeface& typeface, int begin, int end);
    void SetStopsApart(int begin, int end);
};

}  // namespace engine
