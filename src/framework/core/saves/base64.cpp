/*
 * Converts bytes to Base64 text and back, three bytes to four digits.
 */
#include "framework/core/saves/base64.h"

#include <stdexcept>

namespace {

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string ToBase64(std::string_view bytes) {
    std::string text;
    for (size_t start = 0; start < bytes.size(); start += 3) {
        const std::string_view group = bytes.substr(start, 3);
        uint32_t bits = 0;
        for (size_t i = 0; i < 3; ++i) {
            // Missing bytes count as zero, so a short last group still fills 24 bits.
            bits = bits << 8 | (i < group.size() ? static_cast<uint8_t>(group[i]) : 0);
        }
        for (size_t i = 0; i < 4; ++i) {
            // One byte gives two digits and two signs of padding: "M" becomes "TQ==".
            text += i <= group.size() ? kBase64Digits[bits >> (18 - 6 * i) & 63] : '=';
        }
    }
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string bytes;
    uint32_t bits = 0;
    int bitCount = 0;
    // With no digits at all, npos + 1 wraps to 0 and the loop is skipped.
    for (const char digit : text.substr(0, text.find_last_not_of('=') + 1)) {
        const size_t value = kBase64Digits.find(digit);
        if (value == std::string_view::npos || text.size() % 4 != 0) {
            throw std::runtime_error("it is not Base64");
        }
        bits = bits << 6 | static_cast<uint32_t>(value);
        bitCount += 6;
        // Bits left over at the end are dropped: "TQ==" carries 12, of which 8 make the byte.
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    return bytes;
}
