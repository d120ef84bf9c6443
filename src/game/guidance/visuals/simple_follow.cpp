/*
 * Places the object anew in every update from the anchor's current position, so it follows without
 * any state of its own. Without an anchor it stays where it is.
 */
#include "game/guidance/visuals/simple_follow.h"

#include "engine/data/describe.h"

void SimpleFollow::Describe(Type<SimpleFollow>& type) {
    type.Field("anchor", &SimpleFollow::anchor);
    type.Field("offset", &SimpleFollow::offset);
    type.Field("rotationOffset", &SimpleFollow::rotationOffset);
    type.Field("axisFollow", &SimpleFollow::axisFollow);
    type.Field("localPosOnLockedAxis", &SimpleFollow::localPosOnLockedAxis);
}
REGISTER_TYPE(SimpleFollow);
REGISTER_ENUM(SimpleFollow::AxisFollow, All, X, Y, Z);

void SimpleFollow::OnUpdate() {
    if (!anchor) {
        return;
    }
    const Vector3 followed = anchor->Position();
    const Vector3 locked = localPosOnLockedAxis;
    Vector3 base;
    // The offset is added on locked axes too. Following X with the anchor at (5, 2, 1), locked
    // values (0, 3, 0) and an unturned offset (1, 1, 0), the base is (5, 3, 0) and the result (6,
    // 4, 0).
    switch (axisFollow) {
        case AxisFollow::All:
            base = followed;
            break;
        case AxisFollow::X:
            base = {followed.x, locked.y, locked.z};
            break;
        case AxisFollow::Y:
            base = {locked.x, followed.y, locked.z};
            break;
        case AxisFollow::Z:
            base = {locked.x, locked.y, followed.z};
            break;
        default:
            base = GetTransform()->LocalPosition();
            break;
    }
    GetTransform()->SetPosition(base + (rotationOffset ? anchor->Rotation() * offset : offset));
}
