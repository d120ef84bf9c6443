/*
 * Turns the configuration into one line of text, with a helper that joins the languages.
 */
#include "game/flow/boot/config.h"

#include "engine/data/describe.h"

namespace VRAX {

REGISTER_TYPE(Config);

std::string Config::ToString() const {
    return Format(
        "{} ({}), SupportedLanguages: {}, UseExternalLinks: {}, UseSdKs: {}, UseSteam: {}, CopyrightNotice: "
        "{}, GameTitle: {}",
        Name(), GetType().FullName(), SupportedLanguagesStr(), disableExternalLinks, disableSDKs,
        disableSteam, copyrightNotice, gameTitle);
}

// Separators go only between names: languages A and B give "A : B", and an empty list gives an
// empty string.
std::string Config::SupportedLanguagesStr() const {
    std::string names;
    for (const SystemLanguage language : supportedLanguages) {
        names += (names.empty() ? "" : " : ") + EnumName(language);
    }
    return names;
}

}  // namespace VRAX
