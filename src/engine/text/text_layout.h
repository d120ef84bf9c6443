#pragma once

#include <climits>

#include "engine/core/text_anchor.h"
#include "engine/text/shaped_text.h"

namespace engine {

class Painter;

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

/// How far across and how far down the anchor lies: 0, 0.5 or 1.
Vector2 AnchorFractions(TextAnchor anchor);

/// All that decides where a text's characters go.
struct TextFormat {
    bool operator==(const TextFormat&) const = default;

    Ref<Font> font;  ///< Empty for the default.
    float fontSize = 36;
    FontStyle fontStyle = FontStyle::Normal;
    /// With a left alignment, a right-to-left text's lines are flush right within a block that stands left.
    TextAnchor alignment = TextAnchor::MiddleCenter;
    float lineSpacing = 1;
    bool wrap = true;
    bool richText = true;
    bool shrinkToFit = false;
    float minFontSize = 8;
    /// Its wrapped lines are as even as they can be, so that no word stands alone on the last one.
    bool balanced = false;
};

/// Where a character stands, on its line's whole height.
struct CharacterPlace {
    Rect area;
    float baseline = 0;
    bool rightToLeft = false;
};

/// A text set in a rectangle (y up). It needs no window, and works only when something has changed.
class TextLayout {
public:
    static constexpr int kAllCharacters = INT_MAX;

    void SetText(std::string_view text, const TextFormat& format);
    /// The size that it takes at its full font size when wrapped at `width`.
    Vector2 Measure(float width = INFINITY);
    void Place(const Rect& area);
    /// Shrinks it no less than its neighbours: it is set at no more than `scale` of its font size.
    void SetScaleLimit(float scale);

    /// As placed. In reading order and without the tags. Blanks at the end of a wrapping line have no width.
    const std::vector<CharacterPlace>& Characters() const { return places; }
    const std::u32string& Codes() const { return shaped.codes; }
    bool IsRightToLeft() const { return shaped.rightToLeft; }
    int LineCount() const { return static_cast<int>(lines.size()); }
    /// The rectangle round all its lines.
    const Rect& Extent() const { return extent; }
    /// After shrinking.
    float FontSize() const { return format.fontSize * scale; }
    /// What shrinking alone asks of its font size, whatever the limit.
    float FittedScale() const { return fitted; }

    void Draw(Painter& painter, const Matrix4& world, Color color, const FontMaterial& material,
              int visibleCharacters = kAllCharacters) const;

private:
    struct Line {
        int begin = 0;
        int visibleEnd = 0;  ///< Before the blanks at its end.
        int end = 0;
        float width = 0;
        float size = 0;  ///< Of its largest character.
        bool splitsWord = false;
    };

    struct Pass;

    /// These work at the full font size; shrinking by half is setting in an area twice as large.
    Line NextLine(int begin, float width) const;
    float StartOf(int index, float pen, float width) const;
    Vector2 BreakLines(float width, std::vector<Line>& broken) const;
    /// At the narrowest width that keeps the lines that `width` gives.
    Vector2 BreakEvenly(float width, std::vector<Line>& broken) const;
    float FittingScale(Vector2 size);
    float LeftOf(const Line& line, const Rect& area) const;
    void PlaceLine(const Line& line, float left, float top, float width);
    void DrawPass(const Pass& pass) const;

    std::optional<std::string> source;
    TextFormat format;
    ShapedText shaped;
    std::optional<Rect> placedIn;
    std::vector<Line> lines;
    std::vector<CharacterPlace> places;
    Rect extent;
    float fitted = 1;
    float scaleLimit = 1;
    float scale = 1;
};

}  // namespace engine
