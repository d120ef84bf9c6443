#pragma once

#include "game/characters/balloons/dialog_balloon.h"

namespace engine {
class Timeline;
}

/// Asks whether the player wants the tutorial, and switches the cinematic over to it on a yes. Either answer
/// is kept for the profile, so that the question is asked once.
class TutorialBalloon : public DialogBalloon {
public:
    static void Describe(Type<TutorialBalloon>& type);

    /// Whether the player of this profile has answered the offer of that timeline.
    static bool WasAnswered(const Ref<Timeline>& offered);
    /// Whether that answer was yes.
    static bool WasTaken(const Ref<Timeline>& offered);

    Vector2 TextOffset() const override { return textOffset; }
    void Close() override;
    /// Only the first press of either button answers; the balloon is closing after it.
    void OnYesButtonPressed();
    void OnNoButtonPressed();
    bool IsAnswered() const { return answered; }

    Ref<Timeline> timelineAsset;

protected:
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    void KeepAnswer();
    void ShowAnswers(bool shown);
    /// Where the bubble is seen, in pixels: its two corners, so that a zoom or its own opening counts.
    std::pair<Vector2, Vector2> SeenBubble() const;

    Vector2 textOffset;
    bool answered = false;
    bool answersShown = false;
    std::optional<std::pair<Vector2, Vector2>> stillAt;
    float stillFor = 0;               ///< Seconds, on the real clock.
    std::optional<Vector3> pinnedAt;  ///< Where its canvas stays while the answers are shown.
};

/// A line of the tutorial that has the hint arrow point at a button.
class TutorialHintBalloon : public DialogBalloon {
public:
    static void Describe(Type<TutorialHintBalloon>& type);

    void OnOpened() override;
    void Close() override;

    std::string hintButtonName;

protected:
    void OnEnable() override;
};
