#pragma once

#include "engine/animation/animator_id.h"
#include "engine/tween/tween.h"
#include "framework/core/prelude.h"

namespace engine {
class Animator;
class Image;
class RectTransform;
}  // namespace engine
class MiniGameWindow;

/// Something the player finds by holding a tool over it: after a short hold it fills, and once full it
/// blinks and is found. Leaving it before then empties it again.
class Minigame_ElementToFindAndFill : public Component {
public:
    static constexpr AnimatorId anim_Blink = "Blink";
    static constexpr AnimatorId anim_BlinkDisappear = "BlinkDisappear";
    static constexpr AnimatorId anim_WrongBlinkDisappear = "WrongBlinkDisappear";

    static void Describe(Type<Minigame_ElementToFindAndFill>& type);

    virtual void Init(const Ref<MiniGameWindow>& window);
    /// Whether the tool is over it.
    virtual bool CheckIfContains() = 0;
    /// The end of its blink.
    virtual void OnAnimationFinished();

    bool IsValidated() const { return validated; }
    bool IsSpotted() const { return isSpotted; }
    float FillAmount() const;
    float TimeBeforeFill() const { return timeBeforeFill; }

protected:
    void OnUpdate() override;
    void OnDisable() override;

    virtual void ChronoBeforeFill();
    virtual void StopChrono();
    virtual void Fill();
    virtual void Blink();
    virtual void ResetImage();

    Ref<RectTransform> containingRect;
    Ref<RectTransform> rect;
    Ref<Image> fillImage;
    Ref<Animator> animator;
    bool hasInit = false;
    float fillTime = 1;  ///< Seconds of a full fill.
    bool staysAfterCompletion = false;
    float timeBeforeFill = 0;         ///< Seconds of hold still needed.
    float timeBeforeFillMax = 0.25f;  ///< Seconds.
    bool isSpotted = false;
    bool validated = false;
    bool chronoHasBegun = false;

private:
    void RestoreHold() { timeBeforeFill = timeBeforeFillMax; }
};
