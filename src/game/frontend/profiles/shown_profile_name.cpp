#include "game/frontend/profiles/shown_profile_name.h"

#include <algorithm>
#include <array>

#include "engine/text/unicode.h"
#include "framework/core/saves/player_data.h"
#include "framework/services/localization/localization.h"
#include "game/flow/parameters/game_parameters.h"

namespace {

/// What earlier versions of the game named the first profile, in each of its languages: a save made then
/// still carries one there, which the player never typed either. Only the first profile was ever named so;
/// in any other slot the same name is one the player typed.
constexpr std::array kFormerDefaults{"Liora",      "Player",     "Joueur",     "שחקן",
                                     "My profile", "Mon profil", "הפרופיל שלי"};

/// Whether `name` is the default profile name in one of the tables' languages, as stored: Hebrew is stored
/// shaped, as it was shown.
bool IsDefaultInSomeLanguage(const std::string& name, const std::string& defaultKey) {
    for (const engine::XmlElement& table : Localization::Instance()->documents()) {
        for (const engine::XmlElement* entry : Localization::EntriesOf(table)) {
            const engine::XmlElement* id = entry->Child("id");
            if (!id || id->text != defaultKey) {
                continue;
            }
            for (const engine::XmlElement& translation : entry->children) {
                if (&translation != id && !translation.text.empty() &&
                    (translation.text == name || engine::ShapeRightToLeft(translation.text) == name)) {
                    return true;
                }
            }
        }
    }
    return false;
}

bool IsFormerDefault(const std::string& name) {
    return std::ranges::any_of(kFormerDefaults, [&](const char* former) {
        return name == former || engine::ShapeRightToLeft(former) == name;
    });
}

}  // namespace

bool HasDefaultProfileName(int profileIndex) {
    const std::string saved = PlayerData::GetProfileName(profileIndex);
    return !saved.empty() &&
           (IsDefaultInSomeLanguage(saved, GameParameters::Instance()->defaultProfileName) ||
            (profileIndex == 0 && IsFormerDefault(saved)));
}

std::string ShownProfileName(int profileIndex) {
    return HasDefaultProfileName(profileIndex) ? GameParameters::Instance()->DefaultProfileName()
                                               : PlayerData::GetProfileName(profileIndex);
}
