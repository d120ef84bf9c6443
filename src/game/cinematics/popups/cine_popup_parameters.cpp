/*
 * Registers the settings that cinematic pop-ups are handed, binding their fields to names in the
 * engine's type descriptions, and opens the typewriter's three texts to access by index. Reading a
 * name, reading a value and writing a value all go through one private lookup, so the numbering
 * and the range check are kept in a single place.
 */
#include "game/cinematics/popups/cine_popup_parameters.h"

#include "engine/animation/animation_clip.h"
#include "engine/data/describe.h"
#include "game/investigation/clues/clue.h"

REGISTER_TYPE(CinePopupParameters);

void CluePopupParameters::Describe(Type<CluePopupParameters>& type) {
    type.Field("clueToUnlock", &CluePopupParameters::clueToUnlock);
}
REGISTER_TYPE(CluePopupParameters);

void TypewriterParameters::Describe(Type<TypewriterParameters>& type) {
    type.Field("place", &TypewriterParameters::place);
    type.Field("date", &TypewriterParameters::date);
    type.Field("hour", &TypewriterParameters::hour);
    type.Field("displayMode", &TypewriterParameters::displayMode);
}
REGISTER_TYPE(TypewriterParameters);
REGISTER_ENUM(TypewriterParameters::DisplayMode, DownLeft, DownRight, UpLeft, UpRight);

// Returns a reference into the object, which is what lets SetFieldValue assign through it: index 1
// yields date itself, not a copy. An index outside 0 to 2 throws, since there is no string to
// refer to.
std::string& TypewriterParameters::Field(int index) {
    switch (index) {
        case 0:
            return place;
        case 1:
            return date;
        case 2:
            return hour;
        default:
            throw std::invalid_argument("A typewriter has no text " + std::to_string(index));
    }
}

std::string TypewriterParameters::GetFieldName(int index) const {
    static const char* const names[] = {"place", "date", "hour"};
    // Called only for its range check, and the result is dropped: index 3 throws here, before
    // names[index] could read past the array. The cast is needed because Field is not const;
    // nothing is written through it.
    const_cast<TypewriterParameters*>(this)->Field(index);
    return names[index];
}

std::string TypewriterParameters::GetFieldValue(int index) const {
    return const_cast<TypewriterParameters*>(this)->Field(index);
}

void TypewriterParameters::SetFieldValue(int index, const std::string& value) {
    Field(index) = value;
}

void CineMultipleChoicePopupParameters::CineChoice::Describe(Type<CineChoice>& type) {
    type.Field("choiceButtonString", &CineChoice::choiceButtonString);
    type.Field("choiceButtonLocalizationID", &CineChoice::choiceButtonLocalizationID);
    type.Field("choiceOutcomeTextToDisplay", &CineChoice::choiceOutcomeTextToDisplay);
    type.Field("choiceOutcomeLocalizationID", &CineChoice::choiceOutcomeLocalizationID);
    type.Field("characterName", &CineChoice::characterName);
    type.Field("overrideMouthMovementOfCharacter", &CineChoice::overrideMouthMovementOfCharacter);
    type.Field("moveMouthDuration", &CineChoice::moveMouthDuration);
    type.Field("clips", &CineChoice::clips);
}

void CineMultipleChoicePopupParameters::Describe(Type<CineMultipleChoicePopupParameters>& type) {
    type.Field("choices", &CineMultipleChoicePopupParameters::choices);
}
REGISTER_TYPE(CineMultipleChoicePopupParameters);
REGISTER_TYPE(CineMultipleChoicePopupParameters::CineChoice);
