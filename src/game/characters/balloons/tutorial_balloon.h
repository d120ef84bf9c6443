#pragma once

#include "game/characters/balloons/dialog_balloon.h"

namespace engine {
class Timeline;
}

/// Asks whether the player wants the tutorial, and switches the cinematic over to it on a yes.
class TutorialBalloon : public DialogBalloon {
public:
    static void Describe(Type<TutorialBalloon>& type);

    Vector2 TextOffset() const override { return textOffset; }
    void Close() override;
    void OnYesButtonPressed();
    void OnNoButtonPressed();

    Ref<Timeline> timelineAsset;

protected:
    void OnEnable() override;

private:
    Vector2 textOffset;
};

/// A line of the tutorial that has the hint arrow point at a button.
class TutorialHintBalloon : public DialogBalloon {
public:
    static void Describe(Type<TutorialHintBalloon>& type);

    void OnOpened() override;
    void Close() override;

    std::string hintButtonName;
};
