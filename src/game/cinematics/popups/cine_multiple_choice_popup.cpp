/*
 * Holds a running timeline while the player picks one of several answers, then speaks the outcome
 * and lets the timeline go on. Open slides the buttons in and pauses the director,
 * InitWithParameters fills in the answers, and a tap plays the selection and closes the window.
 * OnClosed then hands the outcome to the subtitles, which resume the director when they are done.
 * Each path that ends without a spoken line has to resume it itself, or the cinematic stays held.
 */
#include "game/cinematics/popups/cine_multiple_choice_popup.h"

#include "engine/data/describe.h"
#include "engine/timeline/timeline_director.h"
#include "engine/tween/look_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"
#include "framework/core/extensions/string_extensions.h"
#include "framework/core/time/timeline_helpers.h"
#include "framework/services/localization/localization.h"
#include "game/characters/balloons/subtitle_manager.h"
#include "game/characters/character.h"
#include "game/characters/character_behaviour.h"
#include "game/cinematics/director/cine_director_controller.h"
#include "game/cinematics/popups/cine_popup_parameters.h"
#include "game/flow/boot/config.h"

void InterrogationChoiceButton::Describe(Type<InterrogationChoiceButton>& type) {
    type.Field("button", &InterrogationChoiceButton::button);
    type.Field("text", &InterrogationChoiceButton::text);
    type.Field("canvasGroup", &InterrogationChoiceButton::canvasGroup);
}
REGISTER_TYPE(InterrogationChoiceButton);

void CineMultipleChoicePopup::Describe(Type<CineMultipleChoicePopup>& type) {
    type.Field("choiceButtons", &CineMultipleChoicePopup::choiceButtons);
    type.Field("tweenButtonDelay", &CineMultipleChoicePopup::tweenButtonDelay);
    type.Field("tweenDistance", &CineMultipleChoicePopup::tweenDistance);
    type.Field("tweenDuration", &CineMultipleChoicePopup::tweenDuration);
}
REGISTER_TYPE(CineMultipleChoicePopup);

void InterrogationChoiceButton::SetButtonActive(bool active) {
    activeWanted = active;
    ApplyActive();
}

// A button takes taps only when the pop-up wants it active and its slide has ended. Either
// condition can change first, so both setters come through here.
void InterrogationChoiceButton::ApplyActive() {
    if (button) {
        button->SetInteractable(activeWanted && arrived);
    }
}

void InterrogationChoiceButton::SetText(const std::string& label) {
    // Kept apart from the label, because hiding the button blanks the label and showing it again
    // needs the words back.
    shownText = label;
    if (text) {
        text->SetText(label);
    }
}

void InterrogationChoiceButton::SetVisible(bool visible) {
    if (button) {
        button->SetEnabled(visible);
        if (const Ref<Image> image = button->Find<Image>()) {
            image->SetEnabled(visible);
        }
    }
    if (text) {
        text->SetText(visible ? shownText : "");
    }
}

void InterrogationChoiceButton::AnimateIn(float distance, float delay, float duration) {
    tweenDuration = duration;
    const Ref<Transform> place = GetTransform();
    // Recorded only on the first opening, since later ones may find the button where AnimateOut
    // left it. With a home x of 10 and a distance of 50, each opening starts at 60 instead of
    // drifting further.
    if (!originalPosition) {
        originalPosition = place->LocalPosition();
    }
    // Undoes the growth to 1.2 that AnimateSelection leaves on the button chosen last time.
    place->SetLocalScale({1, 1, 1});
    place->SetLocalPosition(*originalPosition + Vector3{distance, 0, 0});
    arrived = false;
    ApplyActive();
    if (canvasGroup) {
        canvasGroup->SetAlpha(0);
    }
    // The wait is on the game's clock, the slide itself on the pop-up's real one.
    TweenSequence(this).Wait(delay).Call({this, &InterrogationChoiceButton::DisplayChoice});
}

void InterrogationChoiceButton::DisplayChoice() {
    if (getOut) {
        getOut = false;  // It was sent out meanwhile.
        return;
    }
    TweenLocalPosition(GetTransform(), originalPosition.value_or(GetTransform()->LocalPosition()),
                       tweenDuration)
        .WithEase(Ease::OutSine)
        .Unscaled()
        .OnComplete({this, [this] {
                         getOut = false;
                         arrived = true;
                         ApplyActive();
                     }});
    if (canvasGroup) {
        TweenAlpha(canvasGroup, 1, tweenDuration).Unscaled();
    }
}

void InterrogationChoiceButton::AnimateOut(float distance, float /*delay*/, float duration) {
    // Stays true until the slide out ends. A DisplayChoice that falls due in that time uses the
    // flag up and returns, so it does not pull the button back in.
    getOut = true;
    TweenLocalPosition(GetTransform(), GetTransform()->LocalPosition() + Vector3{distance, 0, 0}, duration)
        .WithEase(Ease::InOutBack)
        .Unscaled()
        .OnComplete({this, [this] { getOut = false; }});
    if (canvasGroup) {
        TweenAlpha(canvasGroup, 0, duration).Unscaled();
    }
}

void InterrogationChoiceButton::AnimateSelection(Action<> onFinished) {
    TweenSequence grow(this);
    grow.Add(TweenScale(GetTransform(), 1.2f, 2).Unscaled());
    if (canvasGroup) {
        grow.Add(TweenAlpha(canvasGroup, 0, 0.3f).Unscaled());
    } else {
        // Without a canvas group there is nothing to fade, so a wait of the same length takes its
        // place in the sequence.
        grow.Wait(0.3f);
    }
    grow.Call(std::move(onFinished));
    grow.Unscaled();
}

void CineMultipleChoicePopup::OnCreate() {
    CinePopupWindow::OnCreate();
    for (size_t i = 0; i < choiceButtons.size(); ++i) {
        if (choiceButtons[i] && choiceButtons[i]->button) {
            // Copied into the listener, so each button reports its own position in the list.
            const int index = static_cast<int>(i);
            choiceButtons[i]->button->onClick.AddListener({this, [this, index] { OnButtonPressed(index); }});
        }
    }
}

// The number of answers that can really be shown: five answers on four buttons give 4, two answers
// give 2, and no parameters give 0. The other methods check indexes against this before they read
// the choices.
size_t CineMultipleChoicePopup::ChoiceCount() const {
    return parameters ? std::min(parameters->choices.size(), choiceButtons.size()) : 0;
}

void CineMultipleChoicePopup::InitWithParameters(const Ref<CinePopupParameters>& given,
                                                 double /*clipLength*/) {
    // Parameters of another type leave this null. ChoiceCount is then 0, so the buttons are
    // blanked and hidden instead of showing earlier answers.
    parameters = given.As<CineMultipleChoicePopupParameters>();
    if (!parameters) {
        LogError("CinePopupParameters must be of type CineMultipleChoicePopupParameters!");
    }
    for (size_t i = 0; i < choiceButtons.size(); ++i) {
        if (choiceButtons[i]) {
            choiceButtons[i]->SetText(
                i < ChoiceCount() ? Localization::Localize(parameters->choices[i].choiceButtonLocalizationID)
                                  : "");
        }
    }
    // Must follow the new labels: SetVisible writes the stored text again, and the number of
    // answers may have changed.
    ShowOffered();
}

void CineMultipleChoicePopup::ShowOffered() {
    // A button without an answer would read past the list and leave the cinematic held.
    for (size_t i = 0; i < choiceButtons.size(); ++i) {
        if (const Ref<InterrogationChoiceButton>& choice = choiceButtons[i]) {
            choice->SetVisible(i < ChoiceCount());
            choice->SetButtonActive(i < ChoiceCount() && selectedButtonIndex == -1);
        }
    }
}

Ref<TimelineDirector> CineMultipleChoicePopup::DirectorToHold() {
    const Ref<CineDirectorController> cinematic = CineDirectorController::Instance();
    const Ref<TimelineDirector> main = cinematic ? cinematic->Director() : nullptr;
    // A director that is already paused counts too, not only one that is playing.
    if (main && main->GetState() != TimelineDirector::State::Stopped) {
        return main;
    }
    // Opened from a story told over the day: the cinematic's director is idle and holds an old intro.
    return TimelineHelpers::PlayingDirector();
}

void CineMultipleChoicePopup::Open() {
    // -1 stands for no choice yet; it lets the buttons take taps and tells SpeakChoice that
    // nothing was picked.
    selectedButtonIndex = -1;
    // The track hands the answers over just after this: until then no button is offered.
    for (const Ref<InterrogationChoiceButton>& choice : choiceButtons) {
        if (choice) {
            choice->AnimateIn(tweenDistance,
                              tweenButtonDelay * static_cast<float>(&choice - choiceButtons.data()),
                              tweenDuration);
        }
    }
    ShowOffered();
    // Remembered so that closing resumes the very director paused here. When none is found, the
    // later resume does nothing.
    paused = DirectorToHold();
    if (paused) {
        LogInfo(StringExtensions::InBlue("Pause Director"));
        paused->Pause();
    }
    CinePopupWindow::Open();
    StartRoutine(CloseIfNothingOffered());
}

Routine CineMultipleChoicePopup::CloseIfNothingOffered() {
    // The answers come just after the opening; without any, no tap could ever close it and go on.
    co_await NextFrame();
    if (ChoiceCount() == 0 && selectedButtonIndex == -1 && IsShown()) {
        LogError("The multiple choice offers no choice: its clip hands it no answers");
        Close();
    }
}

void CineMultipleChoicePopup::OnButtonPressed(int buttonIndex) {
    // The first tap wins: further taps during the closing animation are dropped, as is an index
    // without an answer.
    if (selectedButtonIndex != -1 || buttonIndex < 0 || static_cast<size_t>(buttonIndex) >= ChoiceCount()) {
        return;
    }
    for (const Ref<InterrogationChoiceButton>& choice : choiceButtons) {
        if (choice) {
            choice->SetButtonActive(false);
        }
    }
    selectedButtonIndex = buttonIndex;
    for (size_t i = 0; i < choiceButtons.size(); ++i) {
        const Ref<InterrogationChoiceButton>& choice = choiceButtons[i];
        if (!choice) {
            continue;
        }
        if (static_cast<int>(i) == buttonIndex) {
            // The window closes only when the selection has played out, and the outcome is spoken
            // after that.
            choice->AnimateSelection({this, [this] { Close(); }});
        } else if (i < ChoiceCount()) {
            // Buttons beyond the answers are hidden already and need no slide.
            choice->AnimateOut(tweenDistance, tweenButtonDelay, tweenDuration);
        }
    }
}

void CineMultipleChoicePopup::OnClosed() {
    // Runs before the base class finishes closing, while the parameters and the chosen index still
    // stand.
    SpeakChoice();
    CinePopupWindow::OnClosed();
}

void CineMultipleChoicePopup::ResumeIfPaused() {
    // Never starts a director that a skip or the level's end has stopped meanwhile.
    if (paused && paused->GetState() == TimelineDirector::State::Paused) {
        paused->Play();
    }
}

void CineMultipleChoicePopup::SpeakChoice() {
    if (selectedButtonIndex < 0 || static_cast<size_t>(selectedButtonIndex) >= ChoiceCount()) {
        ResumeIfPaused();  // Closed by a skip or the back key: nothing was chosen.
        return;
    }
    const auto& choice = parameters->choices[static_cast<size_t>(selectedButtonIndex)];
    const Ref<SceneObject> named = FindObject(choice.characterName);
    const Ref<CharacterBehaviour> speaker =
        named ? named->FindInChildren<CharacterBehaviour>(Search::All) : nullptr;
    const Ref<Character> character = speaker ? speaker->GetCharacter() : nullptr;
    // Without a speaker or a subtitle manager no line will end and resume the director, so it is
    // resumed at once.
    if (!character || !SubtitleManager::Instance()) {
        LogWarning("The speaker of the chosen answer was not found: " + choice.characterName);
        ResumeIfPaused();
        return;
    }
    const std::string text = VRAX::Config::Instance()->ignoreLocalizationInCinematics
                                 ? choice.choiceOutcomeTextToDisplay
                                 : Localization::Localize(choice.choiceOutcomeLocalizationID);
    // The flag alone is not enough; a duration of 0 leaves the mouth to its usual behaviour.
    if (choice.overrideMouthMovementOfCharacter && choice.moveMouthDuration > 0) {
        character->EnableMouthMovement(choice.moveMouthDuration);
    }
    // The action captures the director and not this pop-up, so it does not depend on the pop-up
    // still existing when the line ends. The state is checked again then, as the director may have
    // been stopped while the line was up.
    const Ref<TimelineDirector> held = paused;
    SubtitleManager::Instance()->OpenWithText(
        text, true, Action<>(held.Get(), [held] {
            if (held && held->GetState() == TimelineDirector::State::Paused) {
                held->Play();
            }
        }));
    // An empty list keeps the character's current animation.
    if (!choice.clips.empty()) {
        character->ChangeCinematicAnimation(choice.clips, true);
    }
}
