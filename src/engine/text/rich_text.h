#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// What the tags round a character make of it.
struct CharacterStyle {
    float size = 0;
    std::optional<Color> color;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<float> position;  ///< Where it starts, as a fraction of the line's width.
};

/// Characters in reading order, each with its style. The tags are <b>, <i>, <u>, <color=#RRGGBB[AA]>,
/// <color=red>, <size=N>, <size=N%>, <pos=N%> and <noparse>. An unclosed tag holds to the end, a stray
/// closing one is dropped, and anything else in angle brackets is shown as it stands.
struct RichText {
    void Parse(std::string_view text, const CharacterStyle& base, bool readTags = true);

    /// What a label would show of `text`.
    static std::string WithoutTags(std::string_view text);
    /// Makes a text, such as a player's name, show as it stands inside a rich one.
    static std::string Literal(std::string_view text);

    std::u32string codes;
    std::vector<CharacterStyle> styles;
};

}  // namespace engine
