/*
 * Converts between UTF-8 and code points, and finds or marks the direction in which a text runs.
 * Decoding and counting both loop over `TakeCharacter`, so they agree on how many characters
 * malformed bytes make. The direction functions judge letters by their fribidi class, and add
 * invisible marks but never reorder anything.
 */
#include "engine/text/unicode.h"

#include <fribidi.h>

#include <bit>

namespace engine {
namespace {

/// By the number of bytes that follow the first.
constexpr char32_t kLowestCode[] = {0, 0x80, 0x800, 0x10000};
constexpr unsigned char kLeadBits[] = {0, 0xC0, 0xE0, 0xF0};

bool IsValidCode(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

bool IsLetter(char32_t code) {
    return FRIBIDI_IS_LETTER(fribidi_get_bidi_type(code));
}

bool IsRightToLeftLetter(char32_t code) {
    return IsLetter(code) && FRIBIDI_IS_RTL(fribidi_get_bidi_type(code));
}

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) {
        return lead;
    }
    // The leading ones give the length: 0xE2 has three, so two bytes follow. A stray continuation
    // byte has one, which gives 0.
    const size_t following = std::countl_one(lead) - 1;
    if (following == 0 || following > 3 || following > text.size()) {
        return kReplacementCharacter;
    }
    char32_t code = lead & ~kLeadBits[following];
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) {
            // Only the lead has been taken so far, so decoding resumes at the very next byte.
            return kReplacementCharacter;
        }
        // E2 82 AC goes through 0x02 and 0x82 to 0x20AC.
        code = code << 6 | (byte & 0x3F);
    }
    text.remove_prefix(following);
    // An overlong form such as C0 80, which decodes to 0, gives a single replacement for all its
    // bytes.
    return code >= kLowestCode[following] && IsValidCode(code) ? code : kReplacementCharacter;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) {
        codes += TakeCharacter(text);
    }
    return codes;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (char32_t code : text) {
        code = IsValidCode(code) ? code : kReplacementCharacter;
        // For 0x20AC the first greater entry is 0x10000 at index 3, so two bytes follow the lead.
        const auto following = std::ranges::upper_bound(kLowestCode, code) - kLowestCode - 1;
        bytes += static_cast<char>(kLeadBits[following] | code >> (6 * following));
        for (auto i = following - 1; i >= 0; --i) {
            bytes += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
        }
    }
    return bytes;
}

int CountCharacters(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) {
        TakeCharacter(text);
    }
    return count;
}

std::string ShapeRightToLeft(std::string text) {
    const std::u32string codes = DecodeUtf8(text);
    // A marked text already counts as running from the right, so a second call adds no second
    // mark.
    if (std::ranges::any_of(codes, IsRightToLeftLetter) && !RunsRightToLeft(codes)) {
        text += EncodeUtf8({&kRightToLeftMark, 1});
    }
    return text;
}

std::string IsolateLeftToRight(std::string_view text) {
    return EncodeUtf8({&kLeftToRightIsolate, 1}) + std::string(text) +
           EncodeUtf8({&kPopDirectionalIsolate, 1});
}

bool RunsRightToLeft(std::u32string_view text) {
    constexpr char32_t kFirstIsolate = 0x2066;
    constexpr char32_t kLastIsolate = 0x2068;
    int isolated = 0;
    const auto letter = std::ranges::find_if(text, [&](char32_t code) {
        if (code >= kFirstIsolate && code <= kLastIsolate) {
            ++isolated;
        } else if (code == kPopDirectionalIsolate) {
            // A pop without an opener must not make the depth negative, or the next isolate would
            // count as open text.
            isolated = std::max(isolated - 1, 0);
        }
        return isolated == 0 && IsLetter(code);
    });
    return (letter != text.end() && IsRightToLeftLetter(*letter)) || text.find(kRightToLeftMark) != text.npos;
}

}  // namespace engine
