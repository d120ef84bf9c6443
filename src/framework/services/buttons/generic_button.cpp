/*
 * Turns presses on a UI object into animator triggers, a click sound and two callback lists. Press
 * and release both stop early if the button does not accept input; otherwise the animation is
 * triggered first, then the sound, and the callbacks come last. The exit flag links the handlers:
 * a press clears it, leaving the object sets it, and a release reads it to decide on the sound.
 */
#include "framework/services/buttons/generic_button.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_mixer.h"
#include "engine/data/describe.h"
#include "engine/ui/selectable.h"
#include "framework/services/audio/sfx_singleton_player.h"

namespace {

constexpr AnimatorId pressedID = "Pressed";
constexpr AnimatorId normalID = "Normal";

}  // namespace

void GenericButton::Describe(Type<GenericButton>& type) {
    type.Field("playSound", &GenericButton::playSound);
    type.Field("overrideGenericSFX", &GenericButton::overrideGenericSFX);
    type.Field("overrideAMG", &GenericButton::overrideAMG);
    type.Field("playSoundOnPointerUp", &GenericButton::playSoundOnPointerUp);
    type.Field("myButton", &GenericButton::myButton);
    type.Field("onPointerDown", &GenericButton::onPointerDown);
    type.Field("onPointerUp", &GenericButton::onPointerUp);
}
REGISTER_TYPE(GenericButton);

void GenericButton::OnStart() {
    // A button set through the described field wins; the search only fills an empty one.
    if (!myButton) {
        myButton = Find<Button>();
    }
}

const Ref<Animator>& GenericButton::animator() {
    // While none is found the search is repeated on each call, so an animator added later is still
    // picked up.
    if (!_animator) {
        _animator = Find<Animator>();
    }
    return _animator;
}

bool GenericButton::ButtonIsInteractable() const {
    return !myButton || (myButton->IsInteractable() && myButton->IsEnabled());
}

void GenericButton::OnPointerDown(const PointerEvent&) {
    if (!ButtonIsInteractable()) {
        return;
    }
    if (animator()) {
        animator()->SetTrigger(pressedID);
    }
    pointerExited = false;
    if (playSound && !playSoundOnPointerUp) {
        PlayClick();
    }
    onPointerDown.Invoke();
}

void GenericButton::OnPointerUp(const PointerEvent&) {
    if (!ButtonIsInteractable()) {
        return;
    }
    if (animator()) {
        animator()->SetTrigger(normalID);
    }
    // Coming back onto the button does not clear the flag, so press, slide off, return and release
    // stays silent. onPointerUp runs all the same.
    if (playSound && playSoundOnPointerUp && !pointerExited) {
        PlayClick();
    }
    onPointerUp.Invoke();
}

void GenericButton::OnPointerExit(const PointerEvent&) {
    pointerExited = true;
}

void GenericButton::PlayClick() const {
    SFXSingletonPlayer::StaticPlay(GetSFX(), GetAMG());
}
