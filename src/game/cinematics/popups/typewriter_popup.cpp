/*
 * Types up to three localized lines into one of four corner labels, then closes the window after a
 * last pause. InitWithParameters picks the corner, shortens the delays if the clip calls for it
 * and starts TypeAll, which runs TypeLine for each text that is not empty. Typed lines are kept in
 * currentTexts and counted by line, so every new letter can redraw the whole caption.
 */
#include "game/cinematics/popups/typewriter_popup.h"

#include "engine/data/describe.h"
#include "engine/scene/rect_transform.h"
#include "engine/text/unicode.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/audio/sfx_singleton_player.h"
#include "framework/services/localization/localization.h"
#include "game/cinematics/effects/cine_black_bar_manager.h"
#include "game/cinematics/popups/cine_popup_parameters.h"

void TypewriterPopup::Describe(Type<TypewriterPopup>& type) {
    type.Field("downLeftText", &TypewriterPopup::downLeftText);
    type.Field("downRightText", &TypewriterPopup::downRightText);
    type.Field("upLeftText", &TypewriterPopup::upLeftText);
    type.Field("upRightText", &TypewriterPopup::upRightText);
    type.Field("typeSFX", &TypewriterPopup::typeSFX);
    type.Field("startDelay", &TypewriterPopup::startDelay);
    type.Field("letterDelay", &TypewriterPopup::letterDelay);
    type.Field("lineDelay", &TypewriterPopup::lineDelay);
    type.Field("closeTime", &TypewriterPopup::closeTime);
}
REGISTER_TYPE(TypewriterPopup);

void TypewriterPopup::OnEnable() {
    CinePopupWindow::OnEnable();
    currentTexts = {};
    for (const Ref<Label>& corner : {downLeftText, downRightText, upLeftText, upRightText}) {
        if (corner) {
            corner->SetText("");
            FitCard(*corner);
        }
    }
    GameEventSystem::Context(this)->cinematicSkipped.AddListener({this, [this] { Destroy(Owner()); }});
}

void TypewriterPopup::InitWithParameters(const Ref<CinePopupParameters>& parameters, double clipLength) {
    typeData = parameters.As<TypewriterParameters>();
    if (!typeData) {
        LogError("CinePopupParameters must be of type TypewriterParameters!");
        // Closing inside this call would come before the track hands over what resumes the director.
        StartRoutine(CloseNextFrame());
        return;
    }
    FitInto(clipLength);
    switch (typeData->displayMode) {
        case TypewriterParameters::DisplayMode::DownLeft:
            displayedText = downLeftText;
            break;
        case TypewriterParameters::DisplayMode::DownRight:
            displayedText = downRightText;
            break;
        case TypewriterParameters::DisplayMode::UpLeft:
            displayedText = upLeftText;
            break;
        case TypewriterParameters::DisplayMode::UpRight:
            displayedText = upRightText;
            break;
    }
    StandInsidePicture();
    Display("");
    StartRoutine(TypeAll());
}

// Needs typeData to be set. Clips of 10 seconds or less, and those at least as long as the
// computed need, leave the delays as they are. With the header's defaults and strings of 100 bytes
// in total, the need is 3 + 10 + 0.4 = 13.4 seconds.
void TypewriterPopup::FitInto(double clipLength) {
    maxTime = static_cast<float>(clipLength);
    if (maxTime <= 10) {
        return;
    }
    const size_t letters = typeData->place.size() + typeData->date.size() + typeData->hour.size();
    const float needed = closeTime + letterDelay * static_cast<float>(letters) + 2 * lineDelay;
    if (maxTime >= needed) {
        return;
    }
    // A small shortfall comes out of the closing pause alone, provided more than a second of it
    // remains, and typing keeps its pace. A need of 13.4 against a clip of 12 lacks 1.4, so
    // closeTime drops from 3 to 1.6.
    if (needed - maxTime < closeTime - 1) {
        closeTime -= needed - maxTime;
    } else {
        // One factor for all three brings their sum down to maxTime. For a clip of 11 seconds it
        // is 11 / 13.4, about 0.82, which makes closeTime about 2.46.
        const float scale = maxTime / needed;
        closeTime *= scale;
        letterDelay *= scale;
        lineDelay *= scale;
    }
}

void TypewriterPopup::Display(const std::string& text) {
    if (displayedText) {
        displayedText->SetText(text);
        // The card grows round what is typed, letter by letter: a card drawn whole before its words reads as
        // an empty box.
        FitCard(*displayedText);
    }
}

void TypewriterPopup::FitCard(Label& shown) {
    // Room for rounding, so that a line measured on its own is not wrapped on the card.
    constexpr float kSlack = 2;
    const Ref<Transform> parent = shown.GetTransform()->Parent();
    const Ref<Image> card = parent ? parent->Owner()->Find<Image>() : nullptr;
    const Ref<RectTransform> text = shown.Owner()->GetRect();
    if (!card || !text || !card->Owner()->GetRect()) {
        return;
    }
    card->SetEnabled(!shown.Text().empty());
    // For a text stretched over its card with 10 units free on the left and right, the offsets are
    // 10 and -10, so their difference is both margins together, 20. A line measuring 100 then gets
    // a card 122 wide, slack included.
    const Vector2 margins = text->OffsetMin() - text->OffsetMax();
    const Vector2 size = shown.Text().empty() ? Vector2() : shown.Measure() + Vector2(kSlack);
    card->Owner()->GetRect()->SetSize(size + margins);
}

void TypewriterPopup::StandInsidePicture() {
    const Ref<RectTransform> frame = Owner()->GetRect();
    const Ref<Transform> parent = GetTransform()->Parent();
    const Ref<RectTransform> screen = parent ? parent->Owner()->GetRect() : nullptr;
    const Ref<CineBlackBarManager> bars = FindOfType<CineBlackBarManager>(Search::All);
    if (!frame || !screen) {
        return;
    }
    // The fraction is taken of the parent's height, so the inset is in the parent's own units: 0.1
    // of 1080 moves the bottom and top edges in by 108 each. Without a bar manager the frame fills
    // its parent.
    const float covered = bars ? bars->CoveredFraction() * screen->Size().y : 0;
    frame->SetAnchors({0, 0}, {1, 1});
    frame->SetOffsets({0, covered}, {0, -covered});
}

Routine TypewriterPopup::CloseNextFrame() {
    co_await NextFrame();
    Close();
}

Routine TypewriterPopup::TypeAll() {
    co_await Seconds(startDelay);
    const Ref<TypewriterParameters> data = typeData;
    if (!data->place.empty()) {
        co_await TypeLine(data->place);
    }
    // Both pauses run even when a text is empty, just as FitInto counts them both.
    co_await Seconds(lineDelay);
    if (!data->date.empty()) {
        co_await TypeLine(data->date);
    }
    co_await Seconds(lineDelay);
    if (!data->hour.empty()) {
        co_await TypeLine(data->hour);
    }
    co_await Seconds(closeTime);
    Close();
}

// Joins the finished lines, each with a line break, as the fixed part above the line being typed.
// The bound of 3 keeps the reads inside currentTexts.
std::string TypewriterPopup::Typed() const {
    std::string typed;
    for (int earlier = 0; earlier < line && earlier < 3; ++earlier) {
        typed += currentTexts[earlier] + "\n";
    }
    return typed;
}

Routine TypewriterPopup::TypeLine(std::string key) {
    const std::string text = Localization::Localize(key);
    const std::string before = Typed();
    // Split into code points so that each step adds a whole one; cutting the UTF-8 bytes could
    // halve an accented letter, which takes two or more. Spaces make no sound below but still take
    // their letterDelay.
    const std::u32string letters = DecodeUtf8(text);
    for (size_t i = 1; i <= letters.size(); ++i) {
        if (letters[i - 1] != U' ' && typeSFX) {
            SFXSingletonPlayer::StaticPlay(typeSFX, audioMixerGroup);
        }
        if (line < 3) {
            currentTexts[line] = EncodeUtf8(letters.substr(0, i));
        }
        Display(before + EncodeUtf8(letters.substr(0, i)));
        co_await Seconds(letterDelay);
    }
    // Moves on only for texts that were typed, so an empty date leaves no blank line: the hour
    // follows the place directly.
    ++line;
}
