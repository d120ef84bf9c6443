/*
 * Runs one endless routine for the image and one for the sprite, whichever the object has, each
 * starting a fade and then waiting. Fade and wait have the same length, so a fade is due to end as
 * the next begins; the default of 2 seconds gives a cycle of 4.
 */
#include "framework/services/effects/auto_alpha_pulse.h"

#include "engine/data/describe.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/look_tweens.h"
#include "engine/ui/image.h"
#include "framework/core/extensions/color_extensions.h"

void AutoAlphaPulse::Describe(Type<AutoAlphaPulse>& type) {
    type.Field("duration", &AutoAlphaPulse::duration);
    type.Field("minAlpha", &AutoAlphaPulse::minAlpha);
    type.Field("maxAlpha", &AutoAlphaPulse::maxAlpha);
}
REGISTER_TYPE(AutoAlphaPulse);

void AutoAlphaPulse::OnStart() {
    // A wait of no length costs no frame, and the pulses would never yield.
    wait = duration > Time::kTolerance ? Seconds(duration) : NextFrame();
    image = Find<Image>();
    sprite = Find<SpriteRenderer>();
    if (image) {
        StartRoutine(PulseImage());
    }
    if (sprite) {
        StartRoutine(PulseSprite());
    }
}

Routine AutoAlphaPulse::PulseImage() {
    while (true) {
        CrossFadeImage(minAlpha);
        co_await wait;
        CrossFadeImage(maxAlpha);
        co_await wait;
    }
}

void AutoAlphaPulse::CrossFadeImage(float alpha) {
    const auto get = [](Image& shown) { return shown.Tint().a; };
    // Reads the tint anew at each step and replaces the alpha alone, so a colour set by other code
    // during the fade survives.
    const auto set = [](Image& shown, float value) { shown.SetTint(shown.Tint().WithAlpha(value)); };
    TweenValue(image, get, set, alpha, duration).WithEase(Ease::Linear);
}

Routine AutoAlphaPulse::PulseSprite() {
    // Both targets are fixed from the sprite's colour at the start; later colour changes do not
    // reach them.
    const Color low = ColorExtensions::Alpha(sprite->GetColor(), minAlpha);
    const Color high = ColorExtensions::Alpha(sprite->GetColor(), maxAlpha);
    while (true) {
        BlendColor(sprite, low, duration);
        co_await wait;
        BlendColor(sprite, high, duration);
        co_await wait;
    }
}
