/*
 * Drives the emission and tint of one renderer, at once or over time. Emission is written into
 * `props`, and SendMaterialProperties hands over the whole block; the tint bypasses it and goes to
 * the sprite renderer's colour. Fades and highlight blinks both write emission and settle it
 * through `overrideBlinking`: a fade-in sets the flag, which mutes the blink, and a fade-out
 * clears it. Blink and Fade are routines that both build on Ramp.
 */
#include "game/guidance/materials/simple_instanced_material_control.h"

#include "engine/data/describe.h"
#include "engine/render/sprite_renderer.h"
#include "game/flow/parameters/game_parameters.h"

namespace {

using Control = SimpleInstancedMaterialControl;

/// In practice, until it is stopped.
constexpr int kHighlightBlinks = 1000000;

}  // namespace

void SimpleInstancedMaterialControl::Describe(Type<Control>& type) {
    type.Field("rend", &Control::rend);
    type.Field("tint", &Control::tint);
    type.Field("defaultTint", &Control::defaultTint);
    type.Field("defaultEmission", &Control::defaultEmission);
    using Plain = void (Control::*)();
    // The cast picks the overload without parameters; the name alone would be ambiguous.
    type.Method("FadeInEmission", Plain(&Control::FadeInEmission));
    type.Method("FadeOutEmission", Plain(&Control::FadeOutEmission));
    type.Method("ErrorBlink", &Control::ErrorBlink);
}
REGISTER_TYPE(SimpleInstancedMaterialControl);

// Looks the renderer up on first use and keeps it; while none is found, each call searches again.
Ref<Renderer> SimpleInstancedMaterialControl::GetRenderer() {
    if (!rend) {
        rend = Find<Renderer>();
    }
    return rend;
}

Ref<SpriteRenderer> SimpleInstancedMaterialControl::GetSpriteRenderer() {
    // GetRenderer comes first because it fills `rend`, which the rest reads. Only the exact type
    // counts, not a derived one, and that match is what the unchecked cast relies on.
    const bool isExactly = GetRenderer() && &rend->GetType() == &TypeOf<SpriteRenderer>();
    return isExactly ? Ref<SpriteRenderer>::Unchecked(rend) : nullptr;
}

Ref<Sprite> SimpleInstancedMaterialControl::GetSprite() {
    const Ref<SpriteRenderer> spriteRenderer = GetSpriteRenderer();
    return spriteRenderer ? spriteRenderer->GetSprite() : nullptr;
}

void SimpleInstancedMaterialControl::InitPropertyBlock() {
    props.Clear();
    if (const Ref<Sprite> sprite = GetSprite()) {
        // Clearing has emptied the block, so the sprite's texture is put back; without a sprite
        // the block stays empty.
        props.SetTexture(Properties::mainTex, sprite->GetTexture());
    }
}

void SimpleInstancedMaterialControl::SendMaterialProperties() {
    if (GetRenderer()) {
        rend->SetPropertyBlock(props);
    }
}

void SimpleInstancedMaterialControl::SetEmission(float value) {
    props.SetFloat(Properties::emission, value);
    SendMaterialProperties();
}

void SimpleInstancedMaterialControl::SetTint(Color color) {
    // Kept even when there is no sprite renderer, since ShowObject and HideObject derive their
    // colour from it.
    tint = color;
    if (const Ref<SpriteRenderer> spriteRenderer = GetSpriteRenderer()) {
        spriteRenderer->SetColor(color);
    }
}

void SimpleInstancedMaterialControl::SetEmissionAndTint(float emission, Color color) {
    SetTint(color);
    SetEmission(emission);
}

void SimpleInstancedMaterialControl::SetDefaultemissionAndApply(float value) {
    defaultEmission = value;
    SetEmission(value);
}

void SimpleInstancedMaterialControl::SetDefaultTintAndApply(Color color) {
    defaultTint = color;
    SetTint(color);
}

void SimpleInstancedMaterialControl::ResetValues() {
    SetEmissionAndTint(defaultEmission, defaultTint);
}

void SimpleInstancedMaterialControl::SetObjectVisibility(bool visible) {
    if (visible) {
        ShowObject();
    } else {
        HideObject();
    }
}

void SimpleInstancedMaterialControl::ShowObject() {
    SetTint(tint.WithAlpha(1));
}

// Hides by transparency alone; the object stays active. The alpha goes into `tint` and not into
// `defaultTint`, so ResetValues brings back the default's alpha.
void SimpleInstancedMaterialControl::HideObject() {
    SetTint(tint.WithAlpha(0));
}

void SimpleInstancedMaterialControl::FadeInEmission() {
    const Ref<GameParameters> parameters = GameParameters::Instance();
    FadeInEmission(parameters->materialHighlightEmission, parameters->materialHighlightFadeSpeed);
}

void SimpleInstancedMaterialControl::FadeOutEmission() {
    const Ref<GameParameters> parameters = GameParameters::Instance();
    FadeOutEmission(parameters->materialHighlightEmission, parameters->materialHighlightFadeSpeed);
}

void SimpleInstancedMaterialControl::FadeInEmission(float emissionValue, int fadeDurationMs) {
    // A running highlight blink goes on but stops writing, so it does not disturb the fade or the
    // glow that it leaves.
    overrideBlinking = true;
    FadeEmission(0, emissionValue, fadeDurationMs);
}

void SimpleInstancedMaterialControl::FadeOutEmission(float emissionValue, int fadeDurationMs) {
    overrideBlinking = false;
    FadeEmission(emissionValue, 0, fadeDurationMs);
}

void SimpleInstancedMaterialControl::FadeEmission(float from, float to, int fadeDurationMs) {
    // An object that is switched off takes the end value at once, with no routine started.
    if (!Owner()->IsActiveSelf()) {
        SetEmission(to);
        return;
    }
    // An older fade would otherwise go on writing emission against the new one.
    co_fadeEmission.Stop();
    co_fadeEmission = StartRoutine(Fade(from, to, fadeDurationMs / 1000.f));
}

void SimpleInstancedMaterialControl::ErrorBlink() {
    const Ref<GameParameters> parameters = GameParameters::Instance();
    BlinkTint(parameters->materialErrorBlinkColor, parameters->materialErrorNumberOfBlinks,
              parameters->materialErrorOneBlinkDuration);
}

void SimpleInstancedMaterialControl::BlinkTint(Color color, int numberOfBlinks, int blinkDurationMs) {
    // Share 0 stands for white, and Blink ends on share 0, so `tint` is white after the last
    // blink.
    StartRoutine(Blink(numberOfBlinks, blinkDurationMs,
                       [this, color](float share) { SetTint(Lerp(Color::White(), color, share)); }));
}

void SimpleInstancedMaterialControl::HighlightBlink() {
    const Ref<GameParameters> parameters = GameParameters::Instance();
    BlinkEmission(parameters->materialHighlightEmission, kHighlightBlinks,
                  parameters->materialHighlightOneBlinkDuration);
}

void SimpleInstancedMaterialControl::StopHighlightBlink() {
    co_blinkEmission.Stop();
    // After a fade-in the emission belongs to that fade, so only the blink ends and the glow
    // stays. Otherwise everything goes back to the defaults.
    if (!overrideBlinking) {
        StopHighlight();
    }
}

void SimpleInstancedMaterialControl::BlinkEmission(float emission, int numberOfBlinks, int blinkDurationMs) {
    co_blinkEmission.Stop();
    co_blinkEmission = StartRoutine(Blink(numberOfBlinks, blinkDurationMs, [this, emission](float share) {
        // Read at each step and not just at the start, so a fade can mute a blink halfway and a
        // fade-out lets it write again.
        if (!overrideBlinking) {
            SetEmission(emission * share);
        }
    }));
}

void SimpleInstancedMaterialControl::StopHighlight() {
    // Ends fades and tint blinks too; one still running would write over the defaults set next.
    StopAllRoutines();
    ResetValues();
}

void SimpleInstancedMaterialControl::OnCreate() {
    InitPropertyBlock();
}

// Raises the share from 0 towards 1 and lowers it again for each blink: 600 ms makes two halves of
// 0.3 s. `write` is taken by value so that the routine owns it across frames.
Routine SimpleInstancedMaterialControl::Blink(int numberOfBlinks, int blinkDurationMs,
                                              std::function<void(float)> write) {
    const float half = blinkDurationMs / 1000.f / 2;
    // Blinks of no length would all be spun through in one frame.
    if (numberOfBlinks <= 0 || half <= 0) {
        co_return;
    }
    for (int i = 0; i < numberOfBlinks; ++i) {
        co_await Ramp(half, write);
        co_await Ramp(half, [&write](float share) { write(1 - share); });
    }
    // The last frame of a falling half is still a little lit: a thing just bought would keep that glow, as if
    // it were still on offer.
    write(0);
}

// Writes the elapsed share once per frame: 0.2 s into a ramp of 0.5 s it writes 0.4. It stops
// without writing the full share, so callers set the end value themselves.
Routine SimpleInstancedMaterialControl::Ramp(float seconds, std::function<void(float)> write) {
    const double start = Time::Now();
    while (!Time::HasReached(start + seconds)) {
        write(static_cast<float>(Time::Now() - start) / seconds);
        co_await NextFrame();
    }
}

Routine SimpleInstancedMaterialControl::Fade(float from, float to, float seconds) {
    co_await Ramp(seconds, [&](float share) { SetEmission(Lerp(from, to, share)); });
    // Lands exactly on the end value, which the ramp's last frame falls short of.
    SetEmission(to);
}
