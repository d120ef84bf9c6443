/*
 * Finds colour markup in a text and rewrites it as colour tags. FindMarkup scans for starts and
 * lets ReadMarkup check each one; Colorize then copies the text between the finds and formats each
 * find with the colour that GetRGB gives for its name. The pieces found are views into the scanned
 * text, so that text must outlive them.
 */
#include "framework/services/localization/text_colors.h"

#include "engine/data/describe.h"
#include "engine/render/bitmap.h"

namespace {

constexpr const char* kWhite = "FFFFFF";

/// `text` begins with the markup's start.
std::optional<TextColors::Markup> ReadMarkup(std::string_view text) {
    const size_t nameStart = TextColors::kMarkupStart.size();
    // A name consists of lowercase letters only and must be followed directly by '%'. "%c:Red%" is
    // therefore no markup.
    const size_t nameEnd = text.find_first_not_of("abcdefghijklmnopqrstuvwxyz", nameStart);
    if (nameEnd == text.npos || text[nameEnd] != '%') {
        return std::nullopt;
    }
    const size_t start = nameEnd + 1;
    // Searching from one past the start demands at least one character of text: "%c:red%%ce%" is
    // not accepted.
    const size_t end = text.find(TextColors::kMarkupEnd, start + 1);
    // Markup may not span lines. Without a line break find gives npos, which is never less than
    // `end`.
    if (end == text.npos || text.find('\n') < end) {
        return std::nullopt;
    }
    return TextColors::Markup{text.substr(0, end + TextColors::kMarkupEnd.size()),
                              text.substr(nameStart, nameEnd - nameStart), text.substr(start, end - start)};
}

}  // namespace

void TextColors::ColorName::Describe(Type<ColorName>& type) {
    type.Field("Name", &ColorName::Name);
    type.Field("Color", &ColorName::Color);
}
REGISTER_TYPE(TextColors::ColorName);

void TextColors::Describe(Type<TextColors>& type) {
    type.Field("colorNames", &TextColors::colorNames);
}
REGISTER_TYPE(TextColors);

std::string TextColors::GetRGB(std::string_view name) const {
    const auto entry = std::ranges::find(colorNames, name, &ColorName::Name);
    if (entry == colorNames.end()) {
        return kWhite;
    }
    const Color32 color = Color32::From(entry->Color);
    // Red 255, green 128, blue 0 and alpha 255 give "FF8000FF".
    return Format("{:02X}{:02X}{:02X}{:02X}", color.r, color.g, color.b, color.a);
}

bool TextColors::Has(std::string_view name) const {
    return std::ranges::count(colorNames, name, &ColorName::Name) > 0;
}

std::vector<TextColors::Markup> TextColors::FindMarkup(std::string_view text) {
    std::vector<Markup> found;
    for (size_t at = text.find(kMarkupStart); at != text.npos; at = text.find(kMarkupStart, at)) {
        const std::optional<Markup> markup = ReadMarkup(text.substr(at));
        // A find is skipped as a whole, so a start inside its text is not looked at separately.
        // After a failed start the search moves on by one character and can still find a later
        // one.
        at += markup ? found.emplace_back(*markup).whole.size() : 1;
    }
    return found;
}

std::string TextColors::Colorize(const std::string& text, const Ref<TextColors>& colors) {
    std::string colorized;
    const char* copied = text.data();
    for (const Markup& markup : FindMarkup(text)) {
        // `copied` marks the end of what has been dealt with. In "Hi %c:red%you%ce%!" the markup
        // covers positions 3 to 16: "Hi " is copied, the tag with "you" follows, and the final
        // append adds "!".
        colorized.append(copied, markup.whole.data());
        colorized +=
            Format("<color=#{}>{}</color>", colors ? colors->GetRGB(markup.name) : kWhite, markup.text);
        copied = markup.whole.data() + markup.whole.size();
    }
    return colorized.append(copied, text.data() + text.size());
}
