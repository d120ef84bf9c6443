/*
 * Declares a material control that stands for a group: callers use it like a single one, and the
 * overrides spread the call over the list in `controlled`.
 */
#pragma once

#include "game/guidance/materials/simple_instanced_material_control.h"

/// A material control that passes each effect on to the active controls below it. `ResetValues` is not passed
/// on.
class MultipleInstancedMaterialControl : public SimpleInstancedMaterialControl {
public:
    static void Describe(Type<MultipleInstancedMaterialControl>& type);

    using SimpleInstancedMaterialControl::FadeInEmission;
    using SimpleInstancedMaterialControl::FadeOutEmission;

    void SetObjectVisibility(bool visible) override;
    void ShowObject() override;
    void SetDefaultTintAndApply(Color color) override;
    void FadeInEmission(float emissionValue, int fadeDurationMs) override;
    void FadeOutEmission(float emissionValue, int fadeDurationMs) override;
    void ErrorBlink() override;
    void HighlightBlink() override;
    void StopHighlightBlink() override;
    void BlinkEmission(float emission, int numberOfBlinks, int blinkDurationMs) override;

    // Replaces the whole list with what is found now; call it after adding or removing parts while
    // enabled.
    void CheckForMaterialsToControl() override;
    // Runs the action before returning, so it may capture the caller's arguments by reference.
    void OnAll(const std::function<void(SimpleInstancedMaterialControl&)>& action) const;

protected:
    void OnEnable() override;

private:
    bool autoFindControls = true;
    std::vector<Ref<SimpleInstancedMaterialControl>> controlled;
};
