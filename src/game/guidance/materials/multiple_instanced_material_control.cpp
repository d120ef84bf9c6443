/*
 * Applies an effect to this control through the base class, then repeats it on the controls in
 * `controlled`. OnAll is the common path: it checks at the moment of the call which of them exist
 * and are active, so a part that is switched on later has missed the effects before. The list is
 * gathered on enabling if `autoFindControls` is set; otherwise it stays as the data gave it until
 * CheckForMaterialsToControl is called.
 */
#include "game/guidance/materials/multiple_instanced_material_control.h"

#include "engine/data/describe.h"

void MultipleInstancedMaterialControl::Describe(Type<MultipleInstancedMaterialControl>& type) {
    type.Field("autoFindControls", &MultipleInstancedMaterialControl::autoFindControls);
    type.Field("controlled", &MultipleInstancedMaterialControl::controlled);
}
REGISTER_TYPE(MultipleInstancedMaterialControl);

void MultipleInstancedMaterialControl::SetObjectVisibility(bool visible) {
    SimpleInstancedMaterialControl::SetObjectVisibility(visible);
    // For true, the base class calls the virtual ShowObject, whose override here already reaches
    // the controls. HideObject has no override here, so for false it is this call that hides them.
    OnAll([&](auto& control) { control.SetObjectVisibility(visible); });
}

void MultipleInstancedMaterialControl::ShowObject() {
    SimpleInstancedMaterialControl::ShowObject();
    OnAll([](auto& control) { control.ShowObject(); });
}

void MultipleInstancedMaterialControl::SetDefaultTintAndApply(Color color) {
    SimpleInstancedMaterialControl::SetDefaultTintAndApply(color);
    OnAll([&](auto& control) { control.SetDefaultTintAndApply(color); });
}

void MultipleInstancedMaterialControl::FadeInEmission(float emissionValue, int fadeDurationMs) {
    SimpleInstancedMaterialControl::FadeInEmission(emissionValue, fadeDurationMs);
    OnAll([&](auto& control) { control.FadeInEmission(emissionValue, fadeDurationMs); });
}

void MultipleInstancedMaterialControl::FadeOutEmission(float emissionValue, int fadeDurationMs) {
    SimpleInstancedMaterialControl::FadeOutEmission(emissionValue, fadeDurationMs);
    OnAll([&](auto& control) { control.FadeOutEmission(emissionValue, fadeDurationMs); });
}

void MultipleInstancedMaterialControl::ErrorBlink() {
    SimpleInstancedMaterialControl::ErrorBlink();
    OnAll([](auto& control) { control.ErrorBlink(); });
}

void MultipleInstancedMaterialControl::HighlightBlink() {
    SimpleInstancedMaterialControl::HighlightBlink();
    OnAll([](auto& control) { control.HighlightBlink(); });
}

void MultipleInstancedMaterialControl::StopHighlightBlink() {
    SimpleInstancedMaterialControl::StopHighlightBlink();
    OnAll([](auto& control) { control.StopHighlightBlink(); });
}

void MultipleInstancedMaterialControl::BlinkEmission(float emission, int numberOfBlinks,
                                                     int blinkDurationMs) {
    SimpleInstancedMaterialControl::BlinkEmission(emission, numberOfBlinks, blinkDurationMs);
    OnAll([&](auto& control) { control.BlinkEmission(emission, numberOfBlinks, blinkDurationMs); });
}

void MultipleInstancedMaterialControl::CheckForMaterialsToControl() {
    controlled = FindAllInChildren<SimpleInstancedMaterialControl>(Search::All);
    // This control is of the searched type as well. Left in the list, it would be called by its
    // own OnAll and recurse without end.
    std::erase(controlled, this);
}

void MultipleInstancedMaterialControl::OnAll(
    const std::function<void(SimpleInstancedMaterialControl&)>& action) const {
    for (const Ref<SimpleInstancedMaterialControl>& control : controlled) {
        // Entries can be null or switched off since the list was made, so both are checked on each
        // pass.
        if (control && control->Owner()->IsActive()) {
            action(*control);
        }
    }
}

void MultipleInstancedMaterialControl::OnEnable() {
    // With the flag on, the search replaces a list that came from the data.
    if (autoFindControls) {
        CheckForMaterialsToControl();
    }
}
