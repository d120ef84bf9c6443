#pragma once

#include <string>
#include <string_view>

namespace engine {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kRightToLeftMark = 0x200F;

/// Takes the first character off `text`, which must not be empty. A byte that is not valid UTF-8 gives
/// `kReplacementCharacter`.
char32_t TakeCharacter(std::string_view& text);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
/// In code points, not bytes.
int CountCharacters(std::string_view text);

/// Prepares a Hebrew or Arabic text for a label. Letters stay in reading order, because only the layout knows
/// where lines wrap, and it alone joins and reorders them. A text that begins with a Latin word or a
/// placeholder gets an invisible mark at its end, so that it still runs from the right. Digits, and texts
/// with no right-to-left letter, stay as they are.
std::string ShapeRightToLeft(std::string text);
/// Whether its first letter is a right-to-left one, or `ShapeRightToLeft` has marked it.
bool RunsRightToLeft(std::u32string_view text);

}  // namespace engine
