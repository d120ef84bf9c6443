/*
 * Adds a blinking outline to a part's material by writing its colour into the same property block
 * that the base class uses for emission and texture.
 */
#include "game/guidance/materials/customer_material_controller.h"

#include "engine/data/describe.h"
#include "engine/render/renderer.h"
#include "game/flow/parameters/game_parameters.h"

REGISTER_TYPE(CustomerMaterialController);

void CustomerMaterialController::BlinkOutline() {
    const Ref<GameParameters> parameters = GameParameters::Instance();
    // The largest int makes the blinking last until StopBlinkOutline.
    BlinkOutline(parameters->selectedOutlineColor, std::numeric_limits<int>::max(),
                 parameters->materialHighlightOneBlinkDuration);
}

void CustomerMaterialController::BlinkOutline(Color color, int numberOfBlinks, int blinkDurationMs) {
    // Two routines at once would overwrite each other's outline colour.
    blinkOutlineRoutine.Stop();
    blinkOutlineRoutine = StartRoutine(Blink(numberOfBlinks, blinkDurationMs, [this, color](float share) {
        SetOutlineColor(Lerp(Color::Black(), color, share));
    }));
}

void CustomerMaterialController::StopBlinkOutline() {
    // The routine has to stop before the reset, or its next step would colour the outline again.
    // The reset also restores the default emission and tint.
    std::exchange(blinkOutlineRoutine, {}).Stop();
    ResetValues();
}

void CustomerMaterialController::SetOutlineColor(Color color) {
    props.SetColor(Properties::outlineColor, color);
    SendMaterialProperties();
}

void CustomerMaterialController::ResetValues() {
    SimpleInstancedMaterialControl::ResetValues();
    // Black is the unlit outline, the same colour that a blink has at share 0.
    SetOutlineColor(Color::Black());
}

void CustomerMaterialController::OnCreate() {
    // A part can be dressed before it is created: a rebuilder on the figure's root is enabled first.
    if (!props.Has(Properties::mainTex)) {
        SimpleInstancedMaterialControl::OnCreate();
    }
}
