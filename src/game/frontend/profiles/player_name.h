#pragma once

#include <string>
#include <string_view>

/// Puts `shownName`, which is rich text, in the place of each "%player%". Pass a typed name through
/// `RichText::Literal` first.
inline std::string WithPlayerName(std::string text, std::string_view shownName) {
    constexpr std::string_view kPlaceholder = "%player%";
    for (size_t at = text.find(kPlaceholder); at != text.npos;
         at = text.find(kPlaceholder, at + shownName.size())) {
        text.replace(at, kPlaceholder.size(), shownName);
    }
    return text;
}
