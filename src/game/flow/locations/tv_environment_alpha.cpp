/*
 * Fades a sprite's alpha between randomly ranged targets in an endless routine that runs from
 * enable to disable. Only the alpha changes; the colour comes from the sprite as it was on
 * enabling.
 */
#include "game/flow/locations/tv_environment_alpha.h"

#include "engine/data/describe.h"
#include "engine/render/sprite_renderer.h"

void TVEnvironmentAlpha::Describe(Type<TVEnvironmentAlpha>& type) {
    type.Field("tvSpeed", &TVEnvironmentAlpha::tvSpeed);
    type.Field("alphaValue", &TVEnvironmentAlpha::alphaValue);
}
REGISTER_TYPE(TVEnvironmentAlpha);

void TVEnvironmentAlpha::OnEnable() {
    tvSprite = Find<SpriteRenderer>();
    initalColor = tvSprite->GetColor();
    flickering = StartRoutine(Flicker());
}

void TVEnvironmentAlpha::DrawNextSegment() {
    nextDuration = tvSpeed.Value();
    nextAlpha = alphaValue.Value();
    lerpTime = 0;
}

Routine TVEnvironmentAlpha::Flicker() {
    DrawNextSegment();
    while (true) {
        if (lerpTime >= nextDuration) {
            // The reached target becomes the next start, so the new segment continues from it
            // without a jump.
            previousAlpha = nextAlpha;
            DrawNextSegment();
        }
        lerpTime += Time::Delta();
        // A zero duration goes straight to the target instead of dividing by zero. Otherwise, 0.25
        // s into a 0.5 s segment from 1 to 0.6 gives an alpha of 0.8.
        const float progress = nextDuration > 0 ? lerpTime / nextDuration : 1;
        tvSprite->SetColor(initalColor.WithAlpha(Lerp(previousAlpha, nextAlpha, progress)));
        co_await EndOfFrame();
    }
}
