/*
 * Converts between languages, the element names of the string tables and the device's language
 * code. Both directions rest on one array whose positions equal the enum's values; a short second
 * list covers device codes that differ from those names.
 */
#include "framework/services/localization/system_language.h"

#include "engine/data/describe.h"
#include "engine/device/device.h"

REGISTER_ENUM(SystemLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech,
              Danish, Dutch, English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian,
              Icelandic, Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish,
              Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai,
              Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Hindi, Unknown);

namespace {

using enum SystemLanguage;

// Must keep the order of the enum, since the position is the value: "BY" is at index 3, as is
// Belarusian. A language inserted in one place needs its counterpart in the other.
constexpr std::string_view kNodeNames[] = {"AF", "AR", "EU", "BY", "BG", "CA", "ZH", "CS",  "DA", "NL", "EN",
                                           "ET", "FO", "FI", "FR", "DE", "EL", "IW", "HU",  "IS", "ID", "IT",
                                           "JP", "KR", "LV", "LT", "NO", "PL", "PT", "RO",  "RU", "SH", "SK",
                                           "SL", "ES", "SV", "TH", "TR", "UK", "VN", "CHS", "CHT"};
// Notices a missing or surplus name, but not two that are swapped. Hindi and Unknown lie beyond
// the end and have no name here, so ToIsoCode gives "EN" for them.
static_assert(std::size(kNodeNames) == static_cast<size_t>(Hindi));

/// The locales whose code is not the language's node name.
constexpr std::pair<std::string_view, SystemLanguage> kOtherLocales[] = {
    {"BE", Belarusian}, {"HE", Hebrew},    {"JA", Japanese},  {"KO", Korean},        {"VI", Vietnamese},
    {"HI", Hindi},      {"NB", Norwegian}, {"NN", Norwegian}, {"SR", SerboCroatian}, {"HR", SerboCroatian}};

}  // namespace

std::string LocalizationHelpers::ToIsoCode(SystemLanguage language) {
    const auto index = static_cast<size_t>(language);
    return std::string(index < std::size(kNodeNames) ? kNodeNames[index] : "EN");
}

SystemLanguage LocalizationHelpers::DeviceLanguage() {
    std::string code = engine::Device::Language();
    // The parameter is unsigned because std::toupper is undefined for negative values other than
    // EOF.
    std::ranges::transform(code, code.begin(), [](unsigned char letter) { return std::toupper(letter); });
    for (const auto& [locale, language] : kOtherLocales) {
        if (locale == code) {
            return language;
        }
    }
    // A code "de" becomes "DE", found at index 15, which is German. "ja" has already been answered
    // by the list above, as the array calls Japanese "JP". A code found in neither gives Unknown.
    const auto node = std::ranges::find(kNodeNames, code);
    return node != std::end(kNodeNames) ? static_cast<SystemLanguage>(node - kNodeNames) : Unknown;
}
