/*
 * Runs the life of short-lived UI effects. An effect links itself to its animator's exit states,
 * and when such a state ends, the effect and its canvas are destroyed. Messages bring that ending
 * about by firing a disappear trigger after a delay, one kind polling in its update and the other
 * waiting in a routine. The moving kind lets its animation play, then turns the animator off and
 * travels by tweens. Because the link is made in the base Init, an override of it has to finish by
 * calling the base one.
 */
#include "game/guidance/feedback/vfx_ui.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/rect_transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace {

// A simple message can only end if its animator has a trigger of exactly this name.
const AnimatorId disappearTriggerHash("disappear");

}  // namespace

REGISTER_TYPE(VFXUI);

void VFXUI::DestroyVFXAndCanvas() {
    Destroy(Owner());
    // An effect without a canvas of its own removes just its own object.
    if (parentCanvas) {
        Destroy(parentCanvas->Owner());
    }
}

Routine VFXUI::Init() {
    if (const Ref<Animator> animator = Find<Animator>()) {
        for (const auto& state : animator->Behaviours<VFXAnimationState>()) {
            // The states come from the animator and know nothing of the effect. Without this link
            // OnStateExit does nothing and the effect stays.
            state->parentVFX = this;
        }
    }
    return QXFComponent::Init();
}

REGISTER_TYPE(VFXAnimationState);

void VFXAnimationState::OnStateExit(const Ref<Animator>& /*animator*/, const AnimatorStateInfo& /*state*/) {
    if (parentVFX) {
        parentVFX->DestroyVFXAndCanvas();
    }
}

void VFXGenericTextFeedbackUI::Describe(Type<VFXGenericTextFeedbackUI>& type) {
    type.Field("text", &VFXGenericTextFeedbackUI::text);
}
REGISTER_TYPE(VFXGenericTextFeedbackUI);

void VFXTextWithScoreFeedbackUI::Describe(Type<VFXTextWithScoreFeedbackUI>& type) {
    type.Field("feedbackText", &VFXTextWithScoreFeedbackUI::feedbackText);
    type.Field("scoreText", &VFXTextWithScoreFeedbackUI::scoreText);
}
REGISTER_TYPE(VFXTextWithScoreFeedbackUI);

void VFXMessageFeedbackUI::Describe(Type<VFXMessageFeedbackUI>& type) {
    type.Field("messageText", &VFXMessageFeedbackUI::messageText);
    type.Field("myAnimator", &VFXMessageFeedbackUI::myAnimator);
    type.Field("particleSystem", &VFXMessageFeedbackUI::particleSystem);
    type.Field("delayBeforeDisappearAnimation", &VFXMessageFeedbackUI::delayBeforeDisappearAnimation);
    type.Method("PlayParticles", &VFXMessageFeedbackUI::PlayParticles);
}
REGISTER_TYPE(VFXMessageFeedbackUI);

void VFXMessageFeedbackUI::PlayParticles(int count) {
    if (particleSystem) {
        // Activated before Play, so that an emitter whose object starts out inactive can run.
        particleSystem->Owner()->SetActive(true);
        particleSystem->SetRate(static_cast<float>(count));
        particleSystem->Play();
    }
}

Routine VFXMessageFeedbackUI::Init() {
    // The delay counts from here, and `update` keeps OnUpdate idle until this start time is set.
    startTime = Time::Now();
    update = true;
    return VFXUI::Init();
}

void VFXMessageFeedbackUI::OnUpdate() {
    // The delay is in milliseconds and the clock in seconds. Dividing by 1000.0 keeps the
    // fraction: 1500 gives 1.5, where integer division would give 1.
    if (update && Time::HasReached(startTime + delayBeforeDisappearAnimation / 1000.0)) {
        myAnimator->SetTrigger(anim_Disappear);
        // Fires once; otherwise the trigger would be set again on every later update.
        update = false;
    }
}

void VFXSimpleMessage::Describe(Type<VFXSimpleMessage>& type) {
    type.Field("messageText", &VFXSimpleMessage::messageText);
    type.Field("myAnimator", &VFXSimpleMessage::myAnimator);
    type.Field("delayBeforeDisappearAnimation", &VFXSimpleMessage::delayBeforeDisappearAnimation);
    type.Field("autoDisappear", &VFXSimpleMessage::autoDisappear);
    type.Method("MakeDisappear", &VFXSimpleMessage::MakeDisappear);
}
REGISTER_TYPE(VFXSimpleMessage);

void VFXSimpleMessage::SetText(const std::string& text) {
    messageText->SetText(text);
}

void VFXSimpleMessage::MakeDisappear() {
    myAnimator->SetTrigger(disappearTriggerHash);
}

Routine VFXSimpleMessage::Init() {
    if (autoDisappear) {
        // Started on its own, not awaited, so the base Init links the exit states without waiting
        // for the delay. With `autoDisappear` off, the message stays until MakeDisappear is
        // called.
        StartRoutine(DisappearAfterDelay());
    }
    return VFXUI::Init();
}

Routine VFXSimpleMessage::DisappearAfterDelay() {
    // The cast comes before the division: 250 becomes 0.25 seconds, where integers would give 0.
    co_await Seconds(static_cast<float>(delayBeforeDisappearAnimation) / 1000);
    MakeDisappear();
}

void VFXMovingUI::Describe(Type<VFXMovingUI>& type) {
    type.Field("movingRectTransform", &VFXMovingUI::movingRectTransform);
    type.Field("duration", &VFXMovingUI::duration);
    type.Field("ease", &VFXMovingUI::ease);
    type.Field("easeCurve", &VFXMovingUI::easeCurve);
    type.Method("Move", &VFXMovingUI::Move);
}
REGISTER_TYPE(VFXMovingUI);

// Stores the journey only; nothing travels until Move. The event is kept as a plain pointer, so it
// must live until the arrival, and null means that nobody is told.
void VFXMovingUI::Init(Vector3 start, Vector3 end, GameEvent<>* event) {
    from = start;
    to = end;
    eventToSend = event;
}

void VFXMovingUI::Move() {
    // Stops the animation from writing the scale and position that the tweens drive from now on.
    Find<Animator>()->SetEnabled(false);
    // Shares its duration with the move, so full size is reached on arrival.
    TweenScale(movingRectTransform, 1.f, duration);
    moveTween = TweenPosition(movingRectTransform, to, duration)
                    .WithEase(easeCurve)
                    .OnComplete({this, &VFXMovingUI::OnArrived});
}

void VFXMovingUI::OnArrived() {
    if (eventToSend) {
        eventToSend->Invoke();
    }
    if (const Ref<Image> image = movingRectTransform->Find<Image>()) {
        // Hides the picture only; the object itself is not destroyed here.
        image->SetEnabled(false);
    }
}
