/*
 * Turns a drag round a centre into gesture progress, counted in laps or fed to a gauge. InitCircle
 * derives the radius, the tolerance band and the start angle, and picks one of the two progress
 * rules. After that OnDrag moves only the target, cursorAngle, while OnFixedStep eases the visible
 * handle towards it, so the two may differ for a while. Angle differences are wrapped with
 * std::remainder to take the shorter way round.
 */
#include "game/floor/gestures/circle_gesture.h"

#include "engine/data/describe.h"
#include "engine/ui/image.h"
#include "framework/core/extensions/scene_object_extensions.h"

namespace {

constexpr float PI2 = 2 * kPi;

float AngleOf(Vector2 direction) {
    return std::atan2(direction.y, direction.x);
}

void SetMirrored(const Ref<Image>& image, bool mirrored) {
    if (image) {
        Vector3 scale = image->GetTransform()->LocalScale();
        // copysign sets the sign instead of flipping it, so a repeated call changes nothing: -0.5
        // stays -0.5 when mirrored.
        scale.x = std::copysign(scale.x, mirrored ? -1.f : 1.f);
        image->GetTransform()->SetLocalScale(scale);
    }
}

}  // namespace

void CircleGesture::Describe(Type<CircleGesture>& type) {
    type.Field("circleImage", &CircleGesture::circleImage);
    type.Field("toleranceMinRadius", &CircleGesture::toleranceMinRadius);
    type.Field("toleranceMaxRadius", &CircleGesture::toleranceMaxRadius);
    type.Field("maxAngleProgressInDegree", &CircleGesture::maxAngleProgressInDegree);
    type.Field("cursorSpeed", &CircleGesture::cursorSpeed);
    type.Field("initialGaugeProgressForSwipe", &CircleGesture::initialGaugeProgressForSwipe);
}
REGISTER_TYPE(CircleGesture);

Ref<BaseGesture::GestureAction> CircleGesture::CreateGestureAction(const GestureParameters& parameters) {
    const auto action = SceneObjectExtensions::EnsureExists<CircleGestureAction>(cursorImage->Owner());
    action->InitCircle(this, parameters);
    return action;
}

void CircleGesture::CircleGestureAction::InitCircle(const Ref<CircleGesture>& gesture,
                                                    const GestureParameters& parameters) {
    localProgress = 0;
    BaseInit(gesture, parameters);
    maxAngleProgressInRadian = gesture->maxAngleProgressInDegree * kDegToRad;
    centerPosition = gesture->GetTransform()->Position();
    z = gesture->GetTransform()->Position().z;
    // PointAt needs the centre, z and radius, so all three are set before the handle is put at the
    // start angle. A radius of 100 with the default multiples allows the finger between 80 and
    // 140.
    radius = Distance(centerPosition, Vector2(HandlePosition()));
    minRadius = gesture->toleranceMinRadius * radius;
    maxRadius = gesture->toleranceMaxRadius * radius;

    startAngle = parameters.startAngle * kDegToRad;
    // Brings the angle into the range that atan2 gives: 270 degrees becomes -90.
    startAngle -= startAngle > kPi ? PI2 : 0;
    cursorAngle = startAngle;
    SetHandlePosition(PointAt(startAngle));
    direction = parameters.circleDirection;

    cursorSpeed = gesture->cursorSpeed;
    decreaseSpeed = parameters.IsGauge() ? parameters.decreaseSpeed : 0;
    AddProgress = parameters.IsGauge() ? &CircleGestureAction::AddToGauge : &CircleGestureAction::AddToLaps;
    if (parameters.IsGauge()) {
        SetProgress(gesture->initialGaugeProgressForSwipe);
    }
    circleFill = gesture->arrowFill;
    SetMirrored(circleFill, direction == CircleDirection::AntiClockWise);
    SetMirrored(gesture->circleImage, direction == CircleDirection::AntiClockWise);
    if (circleFill) {
        circleFill->SetFillAmount(0);
    }
}

Vector3 CircleGesture::CircleGestureAction::GetAntPos(float f) const {
    // f is a share of a turn: 0.25 clockwise from angle 0 gives -pi/2, straight below the centre.
    return PointAt(Turn() * f + startAngle);
}

void CircleGesture::CircleGestureAction::ForceProgress(float delta) {
    (this->*AddProgress)(Time::Delta() * delta);
    // Without the angle, the next fixed step would pull the cursor back to where the finger left it.
    cursorAngle = std::remainder(startAngle + localProgress * Turn(), PI2);
    SetHandlePosition({Vector2(PointAt(cursorAngle)), 0});
    UpdateFill();
}

bool CircleGesture::CircleGestureAction::IsFingerInPositionToDrag() const {
    const float distance = Distance(fingerPosition, centerPosition);
    return distance >= minRadius && distance <= maxRadius && GestureAction::IsFingerInPositionToDrag();
}

void CircleGesture::CircleGestureAction::OnDrag() {
    const Vector2 outwards = Normalized(fingerPosition - centerPosition);
    const float fingerAngle = AngleOf(outwards);
    fingerPosition = centerPosition + outwards * radius;
    // With the cursor at 170 degrees and the finger at -170, the plain difference is -340, but the
    // wrapped step is 20.
    const float step = std::remainder(fingerAngle - cursorAngle, PI2);
    // A step backwards or too long leaves cursorAngle where it was, so going back over an arc just
    // done earns nothing, and a finger that jumps ahead must return near the cursor.
    if (step * Turn() > 0 && std::abs(step) < maxAngleProgressInRadian) {
        (this->*AddProgress)(std::abs(step) / PI2);
        cursorAngle = fingerAngle;
    }
    UpdateFill();
}

// growth is relative to the present size, so the tolerance band keeps its proportions. Angles and
// progress do not depend on size and stay as they are.
void CircleGesture::CircleGestureAction::MovePath(Vector2, Vector2 to, float growth) {
    centerPosition = to;
    radius *= growth;
    minRadius *= growth;
    maxRadius *= growth;
    SetHandlePosition(PointAt(cursorAngle));
}

void CircleGesture::CircleGestureAction::OnFixedStep() {
    const float shown = AngleOf(Vector2(HandlePosition()) - centerPosition);
    // Covers a share of the remaining gap: at 0.5, a gap of 20 degrees shrinks to 10, then 5. The
    // clamp prevents overshooting.
    SetHandlePosition(PointAt(shown + std::remainder(cursorAngle - shown, PI2) * Clamp01(cursorSpeed)));
    if (decreaseSpeed > 0) {
        UpdateGauge(decreaseSpeed);
    }
}

void CircleGesture::CircleGestureAction::AddToLaps(float turns) {
    localProgress += turns;
    if (localProgress > gameTolerance) {
        // The excess carries into the next lap: with a tolerance of 0.95, reaching 0.97 counts a
        // lap and leaves 0.02.
        localProgress -= gameTolerance;
        owner->SetCountToGo(owner->CountToGo() - 1);
    }
    SetProgress(Progress() + turns / owner->wantedCount);
}

void CircleGesture::CircleGestureAction::AddToGauge(float turns) {
    // The curve is read at the size of this step, not at the gauge's level.
    SetProgress(Progress() + (increaseCurve.IsEmpty() ? turns : increaseCurve.Evaluate(turns)));
}

void CircleGesture::CircleGestureAction::UpdateFill() {
    // The fill shows the last lap only.
    if (circleFill && owner->CountToGo() == 1) {
        circleFill->SetFillAmount(localProgress);
    }
}

Vector3 CircleGesture::CircleGestureAction::PointAt(float angle) const {
    return {centerPosition + radius * Vector2(std::cos(angle), std::sin(angle)), z};
}

float CircleGesture::CircleGestureAction::Turn() const {
    return direction == CircleDirection::AntiClockWise ? PI2 : -PI2;
}
