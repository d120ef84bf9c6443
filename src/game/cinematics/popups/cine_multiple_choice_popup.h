#pragma once

#include "game/cinematics/popups/cine_popup_window.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Label;
class TimelineDirector;
}  // namespace engine
class CineMultipleChoicePopupParameters;

/// One answer's button, sliding in from the right, out to the right, or growing when it is chosen. It takes a
/// tap only once it has come to rest, where the player first sees it stand.
class InterrogationChoiceButton : public Component {
public:
    static void Describe(Type<InterrogationChoiceButton>& type);

    void SetButtonActive(bool active);
    void SetText(const std::string& label);
    void SetVisible(bool visible);
    void AnimateIn(float tweenDistance, float tweenButtonDelay, float tweenDuration);
    /// The delay is not applied: every button goes at once.
    void AnimateOut(float tweenDistance, float delay, float tweenDuration);
    void AnimateSelection(Action<> onFinished);
    void DisplayChoice();

    Ref<Button> button;
    Ref<Label> text;
    Ref<CanvasGroup> canvasGroup;
    std::optional<Vector3> originalPosition;
    bool getOut = false;
    float tweenDuration = 0;

private:
    void ApplyActive();

    std::string shownText;
    bool activeWanted = false;
    bool arrived = true;  ///< False while it slides in: a moving answer takes no tap.
};

/// Offers the player the answers of a cinematic, holds it until one is chosen, and has it spoken.
class CineMultipleChoicePopup : public CinePopupWindow {
public:
    static void Describe(Type<CineMultipleChoicePopup>& type);

    using CinePopupWindow::Open;
    void Open() override;
    void OnClosed() override;
    void InitWithParameters(const Ref<CinePopupParameters>& parameters, double clipLength) override;
    void OnButtonPressed(int buttonIndex);

    /// The director that this choice holds: the cinematic's own, or the story's that plays meanwhile.
    static Ref<TimelineDirector> DirectorToHold();

    std::vector<Ref<InterrogationChoiceButton>> choiceButtons;
    float tweenButtonDelay = 0.2f;  ///< Seconds.
    float tweenDistance = 0;
    float tweenDuration = 0;
    int selectedButtonIndex = -1;
    Ref<CineMultipleChoicePopupParameters> parameters;

protected:
    void OnCreate() override;

private:
    size_t ChoiceCount() const;
    void ShowOffered();
    void SpeakChoice();
    void ResumeIfPaused();
    Routine CloseIfNothingOffered();

    Ref<TimelineDirector> paused;
};
