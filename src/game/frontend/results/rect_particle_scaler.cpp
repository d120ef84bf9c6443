/*
 * Fits a particle effect's area to a rectangle, in a routine that waits for the frame's end.
 */
#include "game/frontend/results/rect_particle_scaler.h"

#include "engine/data/describe.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/rect_transform.h"

void RectParticleScaler::Describe(Type<RectParticleScaler>& type) {
    type.Field("rectTransform", &RectParticleScaler::rectTransform);
    type.Field("particle", &RectParticleScaler::particle);
}
REGISTER_TYPE(RectParticleScaler);

Routine RectParticleScaler::FitAfterLayout() {
    co_await EndOfFrame();
    const Vector2 scale = GetTransform()->LocalScale();
    if (rectTransform && particle && scale.x != 0 && scale.y != 0) {
        // A width of 200 under a local scale of 2 gives an area 100 wide.
        particle->areaSize = rectTransform->Size() / scale;
    }
}
