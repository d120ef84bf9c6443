/*
 * Turns marked-up text into characters and a style for each. Parse walks the text from the front:
 * at each point OpenTags either takes a tag off and changes its state, or one character is taken
 * and given the style that the state yields. Colours and sizes are stacks, while bold, italic and
 * underline are depth counts, so tags of different kinds may close in any order.
 */
#include "engine/text/rich_text.h"

#include <charconv>

#include "engine/text/unicode.h"

namespace engine {
namespace {

constexpr std::string_view kLiteralEnd = "</noparse>";
// Counts both brackets. It also keeps a lone '<' from searching the whole rest of the text for a
// '>'.
constexpr size_t kLongestTag = 32;
constexpr float kLargestNumber = 10000;
constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"black", "#000000"},  {"blue", "#0000FF"},   {"cyan", "#00FFFF"}, {"gray", "#808080"},
    {"green", "#008000"},  {"grey", "#808080"},   {"lime", "#00FF00"}, {"magenta", "#FF00FF"},
    {"orange", "#FFA500"}, {"purple", "#800080"}, {"red", "#FF0000"},  {"white", "#FFFFFF"},
    {"yellow", "#FFFF00"},
};

std::optional<Color> ReadColor(std::string_view text) {
    const auto named = std::ranges::find_if(kColorNames, [&](auto& entry) { return entry.first == text; });
    Color color;
    return ParseColor(named != std::end(kColorNames) ? named->second : text, color) ? std::optional(color)
                                                                                    : std::nullopt;
}

/// "12", or "50%" of `whole`.
std::optional<float> ReadAmount(std::string_view text, float whole) {
    const bool isPercent = text.ends_with('%');
    text.remove_suffix(isPercent);
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number, so "12px" fails. The range test is written as a negation so
    // that NaN, which from_chars accepts, fails as well.
    if (error != std::errc() || end != text.data() + text.size() ||
        !(number >= 0 && number <= kLargestNumber)) {
        return std::nullopt;
    }
    // Capped again, because a percentage within the range can still give too much: "10000%" of 200
    // would be 20000.
    return isPercent ? std::min(number / 100 * whole, kLargestNumber) : number;
}

/// The tags that are open at a point of a text.
class OpenTags {
public:
    explicit OpenTags(const CharacterStyle& base) : base(base) {}

    /// Takes the tag off the start of `text`; false if there is none that it knows.
    bool Take(std::string_view& text) {
        // Inside <noparse> only its own closing tag counts; everything else goes out as
        // characters.
        if (isLiteral && !text.starts_with(kLiteralEnd)) {
            return false;
        }
        const size_t end = text.starts_with('<') ? text.substr(0, kLongestTag).find('>') : text.npos;
        // For "<color=red>" the '>' is at 10, so Apply gets the 9 characters "color=red" and 11
        // are removed below. A refused tag leaves the text untouched.
        if (end == text.npos || !Apply(text.substr(1, end - 1))) {
            return false;
        }
        text.remove_prefix(end + 1);
        return true;
    }

    // Call it once for each character: it uses up the pending position, which belongs only to the
    // first character after <pos>.
    CharacterStyle NextStyle() {
        return {.size = Size(),
                .color = colors.empty() ? base.color : colors.back(),
                .bold = base.bold || bold > 0,
                .italic = base.italic || italic > 0,
                .underline = base.underline || underline > 0,
                .position = std::exchange(position, {})};
    }

private:
    float Size() const { return sizes.empty() ? base.size : sizes.back(); }

    bool Apply(std::string_view tag) {
        if (const size_t equals = tag.find('='); equals != tag.npos) {
            return Open(tag.substr(0, equals), tag.substr(equals + 1));
        }
        const bool closes = tag.starts_with('/');
        tag.remove_prefix(closes);
        // Depths let tags nest: in "<b><b>x</b>y" the y is still bold. They stop at 0, so a stray
        // closing tag does not cancel a later opening one.
        if (int* depth = tag == "b" ? &bold : tag == "i" ? &italic : tag == "u" ? &underline : nullptr) {
            *depth = std::max(0, *depth + (closes ? -1 : 1));
        } else if (tag == "noparse") {
            isLiteral = !closes;
        } else if (closes && tag == "color") {
            Pop(colors);
        } else if (closes && tag == "size") {
            Pop(sizes);
        } else {
            // A closing </pos> is swallowed, having nothing to undo. A bare <pos>, <color> or
            // <size> is refused and so shown as text.
            return closes && tag == "pos";
        }
        return true;
    }

    bool Open(std::string_view name, std::string_view value) {
        if (name == "pos" && value.ends_with('%')) {
            // A whole of 1 makes "25%" into 0.25. Without the percent sign the tag is refused.
            position = ReadAmount(value, 1);
            return position.has_value();
        }
        // A percentage is of the size now in force, so nested ones multiply: from 40, two
        // <size=50%> give 20 and then 10.
        return (name == "color" && Push(colors, ReadColor(value))) ||
               (name == "size" && Push(sizes, ReadAmount(value, Size())));
    }

    template <class T>
    static bool Push(std::vector<T>& stack, const std::optional<T>& value) {
        if (value) {
            stack.push_back(*value);
        }
        return value.has_value();
    }

    template <class T>
    static void Pop(std::vector<T>& stack) {
        if (!stack.empty()) {
            stack.pop_back();
        }
    }

    CharacterStyle base;
    std::vector<Color> colors;
    std::vector<float> sizes;
    std::optional<float> position;
    int bold = 0;
    int italic = 0;
    int underline = 0;
    bool isLiteral = false;
};

}  // namespace

void RichText::Parse(std::string_view text, const CharacterStyle& base, bool readTags) {
    codes.clear();
    styles.clear();
    OpenTags tags(base);
    while (!text.empty()) {
        // A refused '<' goes out alone and the text after it is tried afresh, so "<<b>x" shows '<'
        // and then a bold x. Codes and styles grow together and share their indices.
        if (!readTags || !tags.Take(text)) {
            codes += TakeCharacter(text);
            styles.push_back(tags.NextStyle());
        }
    }
}

std::string RichText::WithoutTags(std::string_view text) {
    RichText parsed;
    parsed.Parse(text, {});
    return EncodeUtf8(parsed.codes);
}

std::string RichText::Literal(std::string_view text) {
    std::string literal;
    for (const char byte : text) {
        // Each '<' is wrapped by itself, so a "</noparse>" within the text cannot end the literal
        // stretch early. Going byte by byte is sound, as no longer UTF-8 sequence contains the
        // byte '<'.
        literal += byte == '<' ? "<noparse><</noparse>" : std::string_view(&byte, 1);
    }
    return literal;
}

}  // namespace engine
