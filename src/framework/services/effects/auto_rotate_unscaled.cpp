/*
 * Turns the object a little on each update, by an angle in proportion to unscaled time.
 */
#include "framework/services/effects/auto_rotate_unscaled.h"

#include "engine/data/describe.h"

void AutoRotateUnscaled::Describe(Type<AutoRotateUnscaled>& type) {
    type.Field("axis", &AutoRotateUnscaled::axis);
    type.Field("speed", &AutoRotateUnscaled::speed);
}
REGISTER_TYPE(AutoRotateUnscaled);
REGISTER_ENUM(AutoRotateUnscaled::rotationAxis, forward, right, up);

void AutoRotateUnscaled::OnUpdate() {
    const Vector3 direction = axis == rotationAxis::right ? kRight
                              : axis == rotationAxis::up  ? kUp
                                                          : kForward;
    const Quaternion turn = AngleAxis(speed * Time::UnscaledDelta(), direction);
    // Multiplying on the right applies the turn in the object's own axes. Normalising keeps
    // rounding errors from building up over many frames.
    GetTransform()->SetLocalRotation(glm::normalize(GetTransform()->LocalRotation() * turn));
}
