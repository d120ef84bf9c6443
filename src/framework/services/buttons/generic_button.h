#pragma once

#include "engine/ui/pointer_events.h"
#include "framework/core/prelude.h"

namespace engine {
class Animator;
class AudioMixerGroup;
class Button;
}  // namespace engine

class SFX;

/// Gives a UI button its "Pressed" and "Normal" animations and its click sound.
class GenericButton : public Component, public PressHandler, public HoverHandler {
public:
    static void Describe(Type<GenericButton>& type);

    /// True without a button.
    bool ButtonIsInteractable() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    CallbackList<> onPointerDown;
    CallbackList<> onPointerUp;

protected:
    void OnStart() override;
    virtual Ref<SFX> GetSFX() const { return overrideGenericSFX; }
    virtual Ref<AudioMixerGroup> GetAMG() const { return overrideAMG; }

    Ref<SFX> overrideGenericSFX;

private:
    const Ref<Animator>& animator();
    void PlayClick() const;

    bool playSound = true;
    Ref<AudioMixerGroup> overrideAMG;
    bool playSoundOnPointerUp = false;  ///< And then only if the pointer has stayed on the button.
    Ref<Button> myButton;               ///< The object's own, unless content names another.
    Ref<Animator> _animator;
    bool pointerExited = false;
};
