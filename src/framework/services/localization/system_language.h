#pragma once

#include <string>

// clang-format off
enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English,
    Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian,
    Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian,
    Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
    ChineseTraditional, Hindi, Unknown,
};
// clang-format on

namespace LocalizationHelpers {

/// The name of the language's element in the string tables. Several are not the standard's codes.
std::string ToIsoCode(SystemLanguage language);
/// The language that the player's desktop is set to.
SystemLanguage DeviceLanguage();

}  // namespace LocalizationHelpers
