#include "framework/core/extensions/string_extensions.h"

#include "engine/device/clipboard.h"
#include "framework/core/extensions/color_extensions.h"

namespace StringExtensions {

std::string InColor(std::string_view text, Color color) {
    const Color32 bytes = Color32::From(color);
    return InColor(text, Format("#{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a));
}

std::string InColor(std::string_view text, std::string_view colorText) {
    return Format("<color={}>{}</color>", colorText, text);
}

std::string InRed(std::string_view text) {
    return InColor(text, Color{1, 0, 0, 1});
}

std::string InGreen(std::string_view text) {
    return InColor(text, Color{0, 1, 0, 1});
}

std::string InBlue(std::string_view text) {
    return InColor(text, Color{0, 0, 1, 1});
}

std::string InCyan(std::string_view text) {
    return InColor(text, Color{0, 1, 1, 1});
}

std::string InMagenta(std::string_view text) {
    return InColor(text, Color{1, 0, 1, 1});
}

std::string InOrange(std::string_view text) {
    return InColor(text, Color{1, 0.5f, 0, 1});
}

std::string InYellow(std::string_view text) {
    return InColor(text, Color{1, 0.92156863f, 0.015686275f, 1});
}

std::string InSize(std::string_view text, int size) {
    return Format("<size={}>{}</size>", size, text);
}

std::string InSizeRatio(std::string_view text, float ratio) {
    return Format("<size={}%>{}</size>", TruncateToInt(ratio * 100), text);
}

std::string AtPos(std::string_view text, float ratio) {
    return Format("<pos={}%>{}", TruncateToInt(ratio * 100), text);
}

std::string InBold(std::string_view text) {
    return Format("<b>{}</b>", text);
}

std::string InItalic(std::string_view text) {
    return Format("<i>{}</i>", text);
}

void CopyToClipboard(const std::string& str) {
    Clipboard::SetText(str);
}

std::string BeautifyName(std::string_view label) {
    label.remove_prefix(std::min(label.find_first_not_of('_'), label.size()));
    std::string result;
    bool afterDigit = true;
    bool afterUpper = true;
    for (const char character : label) {
        const bool upper = character >= 'A' && character <= 'Z';
        const bool digit = character >= '0' && character <= '9';
        if ((upper && !afterUpper) || (digit && !afterDigit)) {
            result += ' ';
        }
        result += character == '_' ? ' ' : character;
        afterUpper = upper;
        afterDigit = digit;
    }
    return result;
}

}  // namespace StringExtensions
