#pragma once

#include "game/characters/balloons/balloon.h"
#include "game/characters/balloons/balloon_parameters.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

/// A spoken line, in a bubble that fits it and stands on the tip of its pointer. Lengths are canvas units.
class DialogBalloon : public Balloon {
public:
    /// How a cinematic shows a line.
    enum class eTypeOfDialog { balloon, subtitle, none };

    static void Describe(Type<DialogBalloon>& type);

    bool HideInMissions() const override { return false; }
    void ChangeBalloonDisplayedSprite(Ref<Sprite>) override {}

    virtual void SetText(const std::string& text);
    virtual void FitToText();
    virtual Vector2 TextOffset() const { return {}; }
    virtual float GetPointerHeight() const { return _pointer.spriteHeight; }

    void SetPointer(const BalloonPointer& pointer);
    const BalloonPointer& GetPointer() const { return _pointer; }
    /// Puts the pointer that many half widths right of the bubble's middle, as the room is seen, in every
    /// language.
    void SetOffset(float offset);
    void OverrideDefaultWidth(float width);
    /// Hangs it below its anchor, with the text upright.
    void Flip();
    /// The share of the screen's height that bars cover at its top: a line that would reach under them is
    /// lowered until it can be read.
    static void SetCoveredTop(float share) { coveredTop = share; }

    bool pausesGame = true;

protected:
    Routine Init() override;
    void OnEnable() override;
    void OnLateUpdate() override;
    void ScheduleFit();

private:
    void KeepOutOfCoveredTop();
    /// Slides a line that would run off the screen in until it is whole, a little inside the edge; its
    /// pointer stays towards the speaker.
    void KeepOnScreen();
    /// Moves it aside, towards the middle of the screen, from what the player works with, such as the button
    /// that skips a scene; up or down where aside would leave the screen.
    void KeepClearOfControls();

    static inline float coveredTop = 0;

    float WantedWidth();
    void ApplyWantedWidth();
    void RecenterOnPointer();
    /// Where the pointer stands from the bubble's middle, as its rectangle reads it.
    float PointerX(float bubbleWidth) const;

    Ref<Image> pointerImage;
    float bubbleOffset = 0;
    Ref<Label> dialogText;
    Ref<RectTransform> textRect;
    Ref<RectTransform> sizeFitter;
    Ref<RectTransform> balloonRect;
    Vector2 balloonMargins;
    std::optional<float> _ww;
    BalloonPointer _pointer;
};

/// A line that comes over the telephone, with the caller's picture and name.
class PhoneDialogBalloon : public DialogBalloon {
public:
    static void Describe(Type<PhoneDialogBalloon>& type);

    float GetPointerHeight() const override { return pointerRealHeight; }
    void SetCharacterSpriteAndName(Ref<Sprite> sprite, const std::string& characterName);
    void SetTimeText(const std::string& text);

private:
    Ref<Image> characterImage;
    Ref<Label> characterNameText;
    Ref<Label> hourText;
    float pointerRealHeight = 0;
};

/// A mark of surprise, with no text of its own to fit.
class CineAttentionBalloon : public DialogBalloon {
public:
    void SetText(const std::string&) override {}
    void FitToText() override {}
};
