#pragma once

#include "framework/core/components/qxf_component.h"

namespace engine {
class ParticleEmitter;
}

/// Spreads a particle effect over a rectangle, once that has been laid out.
class RectParticleScaler : public QXFComponent {
public:
    static void Describe(Type<RectParticleScaler>& type);

protected:
    void OnCreate() override { StartRoutine(FitAfterLayout()); }

private:
    Routine FitAfterLayout();

    Ref<RectTransform> rectTransform;
    Ref<ParticleEmitter> particle;
};
