#pragma once

#include "engine/render/material.h"
#include "framework/core/components/qxf_component.h"

namespace engine {
class Renderer;
class Sprite;
class SpriteRenderer;
}  // namespace engine

/// Tints, hides, highlights and blinks the renderer on its object, leaving its shared material alone. The
/// tint shows only on a sprite. Durations are milliseconds of scaled time; an inactive object does not blink.
class SimpleInstancedMaterialControl : public QXFComponent {
public:
    static void Describe(Type<SimpleInstancedMaterialControl>& type);

    Ref<Renderer> GetRenderer();
    Ref<SpriteRenderer> GetSpriteRenderer();
    Ref<Sprite> GetSprite();
    /// Starts a new block. To be called after the sprite is swapped.
    void InitPropertyBlock();
    void SendMaterialProperties();

    Color GetTint() const { return tint; }
    void SetEmission(float value);
    void SetTint(Color color);
    void SetEmissionAndTint(float emission, Color color);
    void SetDefaultemissionAndApply(float value);
    virtual void SetDefaultTintAndApply(Color color);
    virtual void ResetValues();

    virtual void SetObjectVisibility(bool visible);
    virtual void ShowObject();
    void HideObject();

    /// From a fade-in until the fade-out, an emission blink runs on unseen.
    void FadeInEmission();
    void FadeOutEmission();
    virtual void FadeInEmission(float emissionValue, int fadeDurationMs);
    virtual void FadeOutEmission(float emissionValue, int fadeDurationMs);
    void FadeEmission(float from, float to, int fadeDurationMs);

    virtual void ErrorBlink();
    void BlinkTint(Color color, int numberOfBlinks, int blinkDurationMs);
    virtual void HighlightBlink();
    virtual void StopHighlightBlink();
    virtual void BlinkEmission(float emission, int numberOfBlinks, int blinkDurationMs);
    /// Ends every effect.
    void StopHighlight();

    virtual void CheckForMaterialsToControl() {}

protected:
    void OnCreate() override;

    /// Hands `write` a share that rises from 0 to 1 and falls again with each blink.
    Routine Blink(int numberOfBlinks, int blinkDurationMs, std::function<void(float)> write);

    PropertyBlock props;

private:
    /// Hands `write` a share that rises from 0 to just short of 1.
    Routine Ramp(float seconds, std::function<void(float)> write);
    Routine Fade(float from, float to, float seconds);

    Ref<Renderer> rend;
    Color tint = Color::White();
    Color defaultTint = Color::White();
    float defaultEmission = 0;
    RoutineHandle co_fadeEmission;
    RoutineHandle co_blinkEmission;
    bool overrideBlinking = false;
};
