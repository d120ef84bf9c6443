#pragma once

#include "framework/core/prelude.h"

namespace engine {
class AnimationClip;
}
class Clue;

/// What a cinematic's pop-up is handed when its clip opens it. Each kind of pop-up has its own kind.
class CinePopupParameters : public Asset {};

/// The clue that the heroine finds, shown whole before the scene goes on.
class CluePopupParameters : public CinePopupParameters {
public:
    static void Describe(Type<CluePopupParameters>& type);

    Ref<Clue> clueToUnlock;
};

/// A caption of place, date and hour typed in one corner of the screen. The three are text keys.
class TypewriterParameters : public CinePopupParameters {
public:
    static void Describe(Type<TypewriterParameters>& type);

    enum class DisplayMode { DownLeft = 0, DownRight = 1, UpLeft = 2, UpRight = 3 };

    /// The three texts by index, for the localization tools: 0 "place", 1 "date", 2 "hour".
    static constexpr int fieldCount = 3;
    std::string GetFieldName(int index) const;
    std::string GetFieldValue(int index) const;
    void SetFieldValue(int index, const std::string& value);

    std::string place;
    std::string date;
    std::string hour;
    DisplayMode displayMode = DisplayMode::DownLeft;

private:
    std::string& Field(int index);
};

/// The answers that a cinematic offers, and who speaks the one chosen.
class CineMultipleChoicePopupParameters : public CinePopupParameters {
public:
    static void Describe(Type<CineMultipleChoicePopupParameters>& type);

    struct CineChoice {
        static void Describe(Type<CineChoice>& type);

        std::string choiceButtonString;
        std::string choiceButtonLocalizationID;
        std::string choiceOutcomeTextToDisplay;
        std::string choiceOutcomeLocalizationID;
        std::string characterName;  ///< The scene object of the one who speaks the answer.
        bool overrideMouthMovementOfCharacter = false;
        int moveMouthDuration = 0;  ///< Milliseconds.
        std::vector<Ref<AnimationClip>> clips;
    };

    std::vector<CineChoice> choices;
};
