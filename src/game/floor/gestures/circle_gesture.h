#pragma once

#include "game/floor/gestures/base_gesture.h"

/// Asks for the cursor to be dragged round the pop-up's middle: once, for several laps, or until a gauge is
/// full. The radius is the cursor's distance in the template.
class CircleGesture : public BaseGesture {
public:
    class CircleGestureAction;

    static void Describe(Type<CircleGesture>& type);

protected:
    Ref<GestureAction> CreateGestureAction(const GestureParameters& parameters) override;

private:
    Ref<Image> circleImage;
    /// The finger must stay between these multiples of the radius.
    float toleranceMinRadius = 0.8f;
    float toleranceMaxRadius = 1.4f;
    float maxAngleProgressInDegree = 30;  ///< A longer step does not count.
    float cursorSpeed = 0.01f;            ///< The share of the way to the finger, each fixed step.
    float initialGaugeProgressForSwipe = 0.25f;
};

/// Recognises the three circle gestures. Angles are radians, anticlockwise from the right.
class CircleGesture::CircleGestureAction : public GestureAction {
public:
    void InitCircle(const Ref<CircleGesture>& gesture, const GestureParameters& parameters);

    float AnimProgress() const override { return LocalOrTotal(localProgress); }
    Vector3 GetAntPos(float f) const override;

protected:
    using GestureAction::OnDrag;
    void ForceProgress(float delta) override;
    bool IsFingerInPositionToDrag() const override;
    void OnDrag() override;
    void MovePath(Vector2 from, Vector2 to, float growth) override;
    void OnFixedStep() override;

private:
    /// The two progress rules, for a share of a turn.
    void AddToLaps(float turns);
    void AddToGauge(float turns);
    void UpdateFill();
    Vector3 PointAt(float angle) const;
    /// A whole turn in the wanted direction.
    float Turn() const;

    Vector2 centerPosition;
    float radius = 0;
    float z = 0;
    float startAngle = 0;
    CircleDirection direction = CircleDirection::ClockWise;
    float cursorSpeed = 0;
    float decreaseSpeed = 0;
    float minRadius = 0;
    float maxRadius = 0;
    Ref<Image> circleFill;
    float cursorAngle = 0;
    float localProgress = 0;  ///< Of the present lap.
    void (CircleGestureAction::*AddProgress)(float) = nullptr;
    float maxAngleProgressInRadian = 0;
};
