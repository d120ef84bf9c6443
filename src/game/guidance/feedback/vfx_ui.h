#pragma once

#include "engine/animation/curve.h"
#include "engine/animation/state_behaviour.h"
#include "engine/tween/tween.h"
#include "framework/core/components/qxf_component.h"
#include "framework/core/events/event_classes.h"

namespace engine {
class Animator;
class Canvas;
class Label;
class ParticleEmitter;
}  // namespace engine

/// A floating piece on a canvas of its own. Both go when its animation leaves a `VFXAnimationState`.
class VFXUI : public QXFComponent {
public:
    void DestroyVFXAndCanvas();

    Ref<Canvas> parentCanvas;

protected:
    Routine Init() override;
};

class VFXAnimationState : public StateBehaviour {
public:
    void OnStateExit(const Ref<Animator>& animator, const AnimatorStateInfo& state) override;

    Ref<VFXUI> parentVFX;
};

class VFXGenericTextFeedbackUI : public VFXUI {
public:
    static void Describe(Type<VFXGenericTextFeedbackUI>& type);

    Ref<Label> text;
};

class VFXTextWithScoreFeedbackUI : public VFXUI {
public:
    static void Describe(Type<VFXTextWithScoreFeedbackUI>& type);

    Ref<Label> feedbackText;
    Ref<Label> scoreText;
};

/// An announcement in the middle of the screen.
class VFXMessageFeedbackUI : public VFXUI {
public:
    static void Describe(Type<VFXMessageFeedbackUI>& type);

    /// Its animation calls this, with the particles a second.
    void PlayParticles(int count);

    Ref<Label> messageText;
    int delayBeforeDisappearAnimation = 1000;  ///< Milliseconds of scaled time.

protected:
    Routine Init() override;
    void OnUpdate() override;

private:
    Ref<Animator> myAnimator;
    Ref<ParticleEmitter> particleSystem;
    std::string anim_Disappear = "disappear";
    double startTime = 0;
    bool update = false;
};

class VFXSimpleMessage : public VFXUI {
public:
    static void Describe(Type<VFXSimpleMessage>& type);

    void SetText(const std::string& text);
    void MakeDisappear();

    int delayBeforeDisappearAnimation = 250;  ///< Milliseconds of scaled time.

protected:
    Routine Init() override;

private:
    Routine DisappearAfterDelay();

    Ref<Label> messageText;
    Ref<Animator> myAnimator;
    bool autoDisappear = true;
};

/// A picture that plays its animation where it is, and then travels.
class VFXMovingUI : public VFXUI {
public:
    static void Describe(Type<VFXMovingUI>& type);

    /// `end` is in the world.
    void Init(Vector3 start, Vector3 end, GameEvent<>* event);
    /// Its animation calls this.
    void Move();

protected:
    using VFXUI::Init;

private:
    void OnArrived();

    Ref<RectTransform> movingRectTransform;
    float duration = 1.5f;     ///< Seconds.
    Ease ease = Ease::Linear;  ///< Not used: `easeCurve` shapes the move.
    Curve easeCurve;
    Vector3 from;
    Vector3 to;
    GameEvent<>* eventToSend = nullptr;
    Tween moveTween;
};
