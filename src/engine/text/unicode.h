#pragma once

#include <string>
#include <string_view>

namespace engine {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kRightToLeftMark = 0x200F;
constexpr char32_t kLeftToRightIsolate = 0x2066;
constexpr char32_t kPopDirectionalIsolate = 0x2069;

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
/// Sets `text` apart to run left to right as one piece in a sentence of either direction, as a path or a file
/// name must: its slashes and dots are neutral, and would otherwise take the direction of the words around
/// them.
std::string IsolateLeftToRight(std::string_view text);
/// Whether its first letter outside an isolated piece is a right-to-left one, or `ShapeRightToLeft` has
/// marked it.
bool RunsRightToLeft(std::u32string_view text);

}  // namespace engine
