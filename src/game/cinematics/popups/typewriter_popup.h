#pragma once

#include "game/cinematics/popups/cine_popup_window.h"

namespace engine {
class Label;
}
class SFX;
class TypewriterParameters;

/// Types the place, the date and the hour of a scene one letter at a time in a corner of the screen, with
/// the sound of the keys, and closes itself a while after.
class TypewriterPopup : public CinePopupWindow {
public:
    static void Describe(Type<TypewriterPopup>& type);

    void InitWithParameters(const Ref<CinePopupParameters>& parameters, double clipLength) override;

    Ref<Label> downLeftText;
    Ref<Label> downRightText;
    Ref<Label> upLeftText;
    Ref<Label> upRightText;
    Ref<SFX> typeSFX;
    float startDelay = 0;
    float letterDelay = 0.1f;  ///< Seconds.
    float lineDelay = 0.2f;
    float closeTime = 3;
    float maxTime = 0;
    Ref<TypewriterParameters> typeData;
    Ref<Label> displayedText;
    std::array<std::string, 3> currentTexts;
    int line = 0;

protected:
    void OnEnable() override;

private:
    void FitInto(double clipLength);
    /// Shows `text` in the corner, on its card.
    void Display(const std::string& text);
    /// A corner's card is the picture that its text stands on: it takes the size of what is typed so far,
    /// with the text's margins round it, and grows with each letter; with nothing typed it does not show.
    static void FitCard(Label& text);
    /// Keeps the corners inside the cinematic's picture, clear of its bars.
    void StandInsidePicture();
    Routine TypeAll();
    Routine TypeLine(std::string key);
    Routine CloseNextFrame();
    std::string Typed() const;
};
