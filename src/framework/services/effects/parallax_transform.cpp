/*
 * Shifts an object's local position by a scaled copy of its anchor's movement. Initialize records
 * both start positions, and each late update works out the place afresh from them, so no error
 * builds up from frame to frame.
 */
#include "framework/services/effects/parallax_transform.h"

#include "engine/data/describe.h"

void ParallaxTransform::Describe(Type<ParallaxTransform>& type) {
    type.Field("anchor", &ParallaxTransform::anchor);
    type.Field("translateFactor", &ParallaxTransform::translateFactor);
    type.Field("useMinLocalPosition", &ParallaxTransform::useMinLocalPosition);
    type.Field("minLocalPosition", &ParallaxTransform::minLocalPosition);
    type.Field("useMaxLocalPosition", &ParallaxTransform::useMaxLocalPosition);
    type.Field("maxLocalPosition", &ParallaxTransform::maxLocalPosition);
}
REGISTER_TYPE(ParallaxTransform);

Routine ParallaxTransform::Init() {
    Initialize();
    co_return;
}

void ParallaxTransform::Initialize() {
    if (anchor) {
        anchorStartPosition = anchor->Position();
        startPosition = GetTransform()->LocalPosition();
        initialized = true;
    }
}

void ParallaxTransform::OnLateUpdate() {
    if (!initialized || !anchor) {
        return;
    }
    // With a factor of 0.5, an anchor that has gone 10 along x gives a shift of 5. The movement is
    // measured in the world but added to a local position, so a turned or scaled parent changes
    // its effect.
    Vector3 position = startPosition + (anchor->Position() - anchorStartPosition) * translateFactor;
    if (useMinLocalPosition) {
        position = glm::max(position, minLocalPosition);
    }
    // Either flag bounds all three axes at once. The upper bound comes second, so it wins where
    // the two cross.
    if (useMaxLocalPosition) {
        position = glm::min(position, maxLocalPosition);
    }
    GetTransform()->SetLocalPosition(position);
}
