/*
 * Breaks a shaped text into lines and gives each character its place in a rectangle. `SetText`
 * parses and shapes; `Place` then finds the scale, breaks the lines for it and walks down them
 * with `PlaceLine`. Lines are measured at the full font size, and the scale is applied to the
 * results. `placedIn` marks the places as current: a changed text, format or scale limit clears
 * it, and `Place` must then run again.
 */
#include "engine/text/text_layout.h"

#include <numeric>

#include "engine/data/describe.h"

namespace engine {
namespace {

/// In ems, and the same for every typeface, so that a change of language moves no line. Capitals come out in
/// the middle of the line.
constexpr float kLineHeight = 1.2f;
constexpr float kAscent = 0.95f;
/// A text must not wrap in a rectangle that was given its measured width, whatever the rounding.
constexpr float kWidthTolerance = 1.0001f;
// Each step halves the range: from a smallest scale of 0.2, eight steps leave 0.8 / 256, about
// 0.003.
constexpr int kShrinkSteps = 8;
constexpr int kBalanceSteps = 10;

/// Turns reading order into the order seen from the left: from the deepest level up, each run is reversed.
void Reorder(std::vector<int>& order, const std::vector<signed char>& levels) {
    signed char deepest = 0;
    for (const int index : order) {
        deepest = std::max(deepest, levels[index]);
    }
    // Levels 0 0 1 1 0 turn 0 1 2 3 4 into 0 1 3 2 4. A run of level 2 within level 1 is reversed
    // twice, and so reads from left to right again.
    for (int level = deepest; level > 0; --level) {
        auto isInRun = [&](int index) { return levels[index] >= level; };
        for (auto end = order.begin(); end != order.end();) {
            const auto begin = std::find_if(end, order.end(), isInRun);
            end = std::find_if_not(begin, order.end(), isInRun);
            std::reverse(begin, end);
        }
    }
}

}  // namespace

REGISTER_ENUM(FontStyle, Normal, Bold, Italic, BoldAndItalic);

// Relies on the anchors being numbered row by row from the upper left. Number 5 gives 5 % 3 = 2
// and 5 / 3 = 1, thus (1, 0.5).
Vector2 AnchorFractions(TextAnchor anchor) {
    const int number = static_cast<int>(anchor);
    return Vector2(number % 3, number / 3) / 2.f;
}

void TextLayout::SetText(std::string_view text, const TextFormat& newFormat) {
    // `source` holds no value at first, so even an empty text is shaped on the first call.
    if (source == text && format == newFormat) {
        return;
    }
    source = text;
    format = newFormat;
    placedIn.reset();
    const bool both = format.fontStyle == FontStyle::BoldAndItalic;
    shaped.Parse(text,
                 {.size = format.fontSize,
                  .bold = both || format.fontStyle == FontStyle::Bold,
                  .italic = both || format.fontStyle == FontStyle::Italic},
                 format.richText);
    shaped.Shape(*(format.font ? format.font : Font::Default()));
}

// A position is a fraction of the line's width and replaces the pen, even backwards: 0.5 of 200
// starts at 100. At an infinite width it has no meaning, and the character simply follows on.
float TextLayout::StartOf(int index, float pen, float width) const {
    const std::optional<float>& position = shaped.styles[index].position;
    return position && std::isfinite(width) ? *position * width : pen;
}

// With advances of 10 and a width of 35, "ab cde" passes the edge at "c" and falls back to the
// break before it: `visibleEnd` 2, `end` 3, `width` 20.
TextLayout::Line TextLayout::NextLine(int begin, float width) const {
    Line line{.begin = begin, .visibleEnd = begin, .end = begin};
    std::optional<Line> atLastBreak;
    float pen = 0;
    for (int i = begin; i < shaped.Count(); ++i) {
        // Saved before the character is added, so that the next line begins with it. A break after
        // nothing but blanks does not count, as it would leave a line with nothing to see.
        if (line.visibleEnd > begin && shaped.CanBreakBefore(i)) {
            atLastBreak = line;
        }
        pen = StartOf(i, pen, width) + shaped.advances[i];
        const bool endsLine = shaped.codes[i] == '\n';
        if (!endsLine && !shaped.IsBlank(i)) {
            // `i > begin` leaves at least one character on a line, however narrow; without it
            // `BreakLines` would never end. A character without an advance stays with the one
            // before it.
            if (format.wrap && pen > width * kWidthTolerance && shaped.advances[i] > 0 && i > begin) {
                // `atLastBreak` was copied without this mark, so only a line cut for want of a
                // break carries it.
                line.splitsWord = true;
                return atLastBreak.value_or(line);
            }
            line.visibleEnd = i + 1;
            line.width = std::max(line.width, pen);
        }
        line.end = i + 1;
        line.size = std::max(line.size, shaped.styles[i].size);
        if (endsLine) {
            break;
        }
    }
    return line;
}

Vector2 TextLayout::BreakLines(float width, std::vector<Line>& broken) const {
    broken.clear();
    Vector2 size;
    for (int begin = 0; begin < shaped.Count(); begin = broken.back().end) {
        const Line& line = broken.emplace_back(NextLine(begin, width));
        size.x = std::max(size.x, line.width);
        // Spacing counts between lines, not below the last: two lines of size 36 at a spacing of
        // 1.5 take 64.8 + 43.2 = 108.
        size.y += line.size * kLineHeight * (line.end < shaped.Count() ? format.lineSpacing : 1);
    }
    return size;
}

Vector2 TextLayout::BreakEvenly(float width, std::vector<Line>& broken) const {
    const Vector2 size = BreakLines(width, broken);
    if (!format.balanced || !format.wrap || broken.size() < 2 || !std::isfinite(width)) {
        return size;
    }
    const size_t count = broken.size();
    static std::vector<Line> trial;
    // For two lines, the wider one 300, the search runs from 150 to 300. `wide` moves only to a
    // width that kept the count and split no word.
    float narrow = size.x / static_cast<float>(count);
    float wide = size.x;
    for (int step = 0; step < kBalanceSteps; ++step) {
        const float middle = (narrow + wide) / 2;
        BreakLines(middle, trial);
        const bool keeps = trial.size() == count && std::ranges::none_of(trial, &Line::splitsWord);
        (keeps ? wide : narrow) = middle;
    }
    // The last width tried may have failed, so the lines are broken once more at the one that is
    // kept.
    return BreakLines(wide, broken);
}

Vector2 TextLayout::Measure(float width) {
    // Apart from `lines`, so that measuring leaves the placed lines alone. All layouts share it,
    // which allows one thread at a time.
    static std::vector<Line> measured;
    return BreakLines(width, measured);
}

float TextLayout::FittingScale(Vector2 size) {
    auto fits = [&](float candidate) {
        // Half the scale in an area 200 wide means breaking at 400 and halving the size that comes
        // back. `lines` is only scratch here; `Place` fills it again.
        const Vector2 needed = BreakLines(size.x / candidate, lines) * candidate;
        return needed.x <= size.x * kWidthTolerance && needed.y <= size.y * kWidthTolerance &&
               std::ranges::none_of(lines, &Line::splitsWord);
    };
    if (!format.shrinkToFit || format.minFontSize >= format.fontSize || fits(1)) {
        return 1;
    }
    float small = std::max(format.minFontSize / format.fontSize, 0.01f);
    float large = 1;
    for (int step = 0; step < kShrinkSteps; ++step) {
        const float middle = (small + large) / 2;
        (fits(middle) ? small : large) = middle;
    }
    // The largest scale tried that fitted, or the smallest one allowed, itself untested, if none
    // did.
    return small;
}

void TextLayout::Place(const Rect& area) {
    if (placedIn == area) {
        return;
    }
    placedIn = area;
    // Kept without the limit, so that a limit set by the neighbours does not feed back into what
    // this text reports.
    fitted = FittingScale(area.Size());
    scale = std::min(fitted, scaleLimit);
    const Vector2 size = BreakEvenly(area.width / scale, lines) * scale;
    const Vector2 spare = (area.Size() - size) * AnchorFractions(format.alignment);
    // The anchor counts down while y goes up. A text 40 high in the middle of 100 has 30 to spare
    // and starts at 100 - 30 - 40 = 30.
    extent = {area.x + spare.x, area.Max().y - spare.y - size.y, size.x, size.y};
    places.resize(shaped.Count());
    float top = extent.Max().y;
    for (const Line& line : lines) {
        PlaceLine(line, LeftOf(line, area), top, area.width / scale);
        top -= line.size * scale * kLineHeight * format.lineSpacing;
    }
}

void TextLayout::SetScaleLimit(float value) {
    if (std::exchange(scaleLimit, value) != value) {
        placedIn.reset();
    }
}

float TextLayout::LeftOf(const Line& line, const Rect& area) const {
    const float across = AnchorFractions(format.alignment).x;
    if (shaped.rightToLeft && across == 0) {
        return extent.Max().x - line.width * scale;
    }
    return area.x + (area.width - line.width * scale) * across;
}

void TextLayout::PlaceLine(const Line& line, float left, float top, float width) {
    static std::vector<int> order;
    order.resize(line.visibleEnd - line.begin);
    std::iota(order.begin(), order.end(), line.begin);
    Reorder(order, shaped.levels);
    // Going in the text's own direction lets <pos> count from the side on which lines start.
    if (shaped.rightToLeft) {
        std::ranges::reverse(order);
    }
    const float size = line.size * scale;
    float pen = 0;
    auto place = [&](int index, float advance) {
        const float x = shaped.rightToLeft ? line.width - pen - advance : pen;
        places[index] = {{left + x * scale, top - size * kLineHeight, advance * scale, size * kLineHeight},
                         top - size * kAscent,
                         shaped.levels[index] % 2 != 0};
        pen += advance;
    };
    for (const int index : order) {
        pen = StartOf(index, pen, width);
        place(index, shaped.advances[index]);
    }
    // A single line keeps its last blanks, so that a caret moves past them.
    for (int index = line.visibleEnd; index < line.end; ++index) {
        place(index, format.wrap ? 0 : shaped.advances[index]);
    }
}

}  // namespace engine
