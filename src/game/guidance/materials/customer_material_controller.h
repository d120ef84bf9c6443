#pragma once

#include "game/guidance/materials/simple_instanced_material_control.h"

/// The material control of one part of a customer, whose outline can blink as well.
class CustomerMaterialController : public SimpleInstancedMaterialControl {
public:
    using SimpleInstancedMaterialControl::InitPropertyBlock;
    /// Takes over the part's textures and colours, which sending its own values would otherwise wipe.
    void InitPropertyBlock(const PropertyBlock& block) { props = block; }
    const PropertyBlock& GetPropertyBlock() const { return props; }

    void BlinkOutline();
    void BlinkOutline(Color color, int numberOfBlinks, int blinkDurationMs);
    void StopBlinkOutline();
    void SetOutlineColor(Color color);
    void ResetValues() override;

protected:
    void OnCreate() override;

private:
    RoutineHandle blinkOutlineRoutine;
};
