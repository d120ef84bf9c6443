#include "engine/text/shaped_text.h"

#include <fribidi.h>

#include "engine/text/typeface.h"
#include "engine/text/unicode.h"

namespace engine {
namespace {

constexpr float kTabEms = 1;
/// Between a left-to-right piece set apart in a right-to-left sentence and the stop that ends the sentence
/// after it.
constexpr float kStopGapEms = 0.25f;
constexpr std::u32string_view kStops = U".,!?:;";
/// French sets a blank between these and their word.
constexpr std::u32string_view kNeverFirst = U"!?:;,.)»%、。！？）」";
constexpr std::u32string_view kNeverLast = U"(«（「";

/// Scripts that are written without blanks, and wrap anywhere.
bool IsIdeographic(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

/// Accents and joiners, which must be shaped along with the letter before them.
bool Attaches(char32_t code) {
    const FriBidiCharType type = fribidi_get_bidi_type(code);
    return type == FRIBIDI_TYPE_NSM || type == FRIBIDI_TYPE_BN;
}

}  // namespace

bool ShapedText::IsBlank(int index) const {
    return codes[index] == ' ' || codes[index] == '\t' || codes[index] == '\r';
}

// A number stays on the line of the word that it counts: "8 treats", not "8" at a line's end. One that ends a
// sentence or a clause counts nothing after it.
bool ShapedText::IsCount(int last) const {
    if (codes[last] == ',' || codes[last] == '.') {
        return false;
    }
    bool digit = false;
    for (int i = last; i >= 0 && !IsBlank(i); --i) {
        if (codes[i] >= '0' && codes[i] <= '9') {
            digit = true;
        } else if (codes[i] != ',' && codes[i] != '.') {
            return false;
        }
    }
    return digit;
}

bool ShapedText::CanBreakBefore(int index) const {
    if (index == 0 || IsBlank(index) || kNeverFirst.find(codes[index]) != kNeverFirst.npos) {
        return false;
    }
    if (IsBlank(index - 1)) {
        return index < 2 || (kNeverLast.find(codes[index - 2]) == kNeverLast.npos && !IsCount(index - 2));
    }
    const bool afterHyphen = codes[index - 1] == '-' && index > 1 && !IsBlank(index - 2);
    return afterHyphen ||
           (IsIdeographic(codes[index]) && kNeverLast.find(codes[index - 1]) == kNeverLast.npos);
}

void ShapedText::Shape(Font& font) {
    glyphs.clear();
    advances.assign(codes.size(), 0);
    rightToLeft = RunsRightToLeft(codes);
    levels.assign(codes.size(), rightToLeft);
    for (int begin = 0; begin < Count();) {
        const auto end = static_cast<int>(std::min(codes.find('\n', begin), codes.size()));
        FindLevels(begin, end);
        ShapeParagraph(font, begin, end);
        SetStopsApart(begin, end);
        begin = end + 1;
    }
}

void ShapedText::FindLevels(int begin, int end) {
    static std::vector<FriBidiCharType> types;
    static std::vector<FriBidiBracketType> brackets;
    const int length = end - begin;
    types.resize(length);
    brackets.resize(length);
    const auto* characters = reinterpret_cast<const FriBidiChar*>(codes.data() + begin);
    fribidi_get_bidi_types(characters, length, types.data());
    fribidi_get_bracket_types(characters, length, types.data(), brackets.data());
    FriBidiParType direction = rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    // It fails only for want of memory, and then the levels stay those of the paragraph.
    std::ignore = fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                                      levels.data() + begin);
}

void ShapedText::ShapeParagraph(Font& font, int begin, int end) {
    for (int first = begin, last = begin; first < end; first = last) {
        last = first + 1;
        if (codes[first] < ' ') {
            advances[first] = codes[first] == '\t' ? kTabEms * styles[first].size : 0;
            continue;
        }
        Typeface* typeface = font.TypefaceFor(codes[first], styles[first].bold);
        auto continues = [&](int i) {
            return codes[i] >= ' ' && levels[i] == levels[first] && styles[i].size == styles[first].size &&
                   (Attaches(codes[i]) || font.TypefaceFor(codes[i], styles[i].bold) == typeface);
        };
        while (last < end && continues(last)) {
            ++last;
        }
        if (typeface) {
            ShapeRun(*typeface, first, last);
        }
    }
}

// In a right-to-left sentence the stop after a left-to-right piece, a path or a number, stands at the piece's
// left, where it begins, and the two would read as one: "./tmp", ".250". A gap on the stop's right keeps it
// with the words around it.
void ShapedText::SetStopsApart(int begin, int end) {
    for (int i = begin + 1; i < end; ++i) {
        if (levels[i] % 2 == 0 || kStops.find(codes[i]) == kStops.npos || advances[i] <= 0) {
            continue;
        }
        // Past the marks and isolates, which draw nothing.
        int before = i - 1;
        while (before > begin && advances[before] <= 0) {
            --before;
        }
        if (levels[before] % 2 == 0 && advances[before] > 0) {
            advances[i] += kStopGapEms * styles[i].size;
        }
    }
}

void ShapedText::ShapeRun(Typeface& typeface, int begin, int end) {
    const float size = styles[begin].size;
    for (const Typeface::ShapedGlyph& shaped : typeface.Shape(codes, begin, end, levels[begin] % 2 != 0)) {
        float& advance = advances[shaped.character];
        glyphs.push_back(
            {&typeface, shaped.glyph, shaped.character, shaped.offset * size + Vector2(advance, 0)});
        advance += shaped.advance * size;
    }
}

}  // namespace engine
