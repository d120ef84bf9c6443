#pragma once

#include "game/floor/gestures/base_gesture.h"

namespace engine {
class Sprite;
}

/// Asks for a drag along an arrow, for strokes to and fro, for rubbing, or for taps. Its `start` and `end`
/// lie below the arrow, which turns them to the gesture's direction.
class SwipeGesture : public BaseGesture {
public:
    class SwipeGestureAction;
    class SingleSwipeGestureAction;
    class LoopSwipeGestureAction;
    class GaugeSwipeGestureAction;
    class GaugeTouchGestureAction;

    static void Describe(Type<SwipeGesture>& type);

protected:
    /// Throws for a type that is no swipe or touch.
    Ref<GestureAction> CreateGestureAction(const GestureParameters& parameters) override;

private:
    Ref<SwipeGestureAction> ActionFor(GestureType gestureType);

    Ref<Transform> start;
    Ref<Transform> end;
    Ref<Image> arrow;
    Ref<Image> circleImage;
    Ref<Sprite> singleSwipeArrow;
    Ref<Sprite> loopSwipeArrow;
    float initialTouchGaugeProgress = 0;
    float initialSwipeGaugeProgress = 0.25f;
    /// How far across the plate an arrow up or down stands from the middle, so that the caption finds room
    /// beside it.
    float upDownArrowAside = 0;
};

/// A recogniser of movement along the arrow.
class SwipeGesture::SwipeGestureAction : public GestureAction {
public:
    virtual void InitSwipe(const Ref<SwipeGesture>& gesture, const GestureParameters& parameters);
    Vector3 GetAntPos(float f) const override { return PointAt(f); }

protected:
    /// Whether the stroke begins on the side where reading begins, rather than going one way on the picture.
    virtual bool FollowsReading() const { return false; }
    /// 0 at the start and 1 at the end, and outside that beyond them.
    float GetFingerProgress() const;
    /// The arrow was turned round so that a right-to-left reader starts on the right.
    bool Mirrored() const { return mirrored; }
    Vector3 PointAt(float share) const { return {startPosition + startToEnd * share, z}; }
    void SetFill(float amount) const;
    void MovePath(Vector2 from, Vector2 to, float growth) override;

private:
    Vector2 startPosition;
    Vector2 startToEnd;
    float startToEndSquareMagniture = 0;
    float z = 0;
    bool mirrored = false;
};

/// One stroke, which never goes back.
class SwipeGesture::SingleSwipeGestureAction : public SwipeGestureAction {
public:
    void InitSwipe(const Ref<SwipeGesture>& gesture, const GestureParameters& parameters) override;

protected:
    using GestureAction::OnDrag;
    void ForceProgress(float delta) override { AdvanceTo(Progress() + Time::Delta() * delta); }
    void OnDrag() override { AdvanceTo(GetFingerProgress()); }

private:
    void AdvanceTo(float share);
};

/// A number of strokes to and fro.
class SwipeGesture::LoopSwipeGestureAction : public SwipeGestureAction {
public:
    void InitSwipe(const Ref<SwipeGesture>& gesture, const GestureParameters& parameters) override;
    float AnimProgress() const override { return LocalOrTotal(localProgress); }
    Vector3 GetAntPos(float f) const override { return PointAt(forward ? f : 1 - f); }

protected:
    using GestureAction::OnDrag;
    /// To and fro, the stroke has no way of its own: it only starts on one side.
    bool FollowsReading() const override { return true; }
    void ForceProgress(float delta) override;
    void OnDrag() override { Move(GetFingerProgress()); }

    float localProgress = 0;  ///< The cursor's place along the arrow.

private:
    void Move(float share);
    void TurnBack();

    bool forward = true;
};

/// Rubbing, which fills a gauge once it has gone both ways.
class SwipeGesture::GaugeSwipeGestureAction : public LoopSwipeGestureAction {
public:
    void InitSwipe(const Ref<SwipeGesture>& gesture, const GestureParameters& parameters) override;
    Vector3 GetAntPos(float f) const override;

protected:
    using GestureAction::OnDrag;
    void OnDrag() override;
    void OnUpdate() override { UpdateGauge(decreaseSpeed); }

private:
    float decreaseSpeed = 0;
    bool hadForwardProgress = false;
    bool hadBackwardProgress = false;
};

/// Taps, which fill a gauge. It ignores drags.
class SwipeGesture::GaugeTouchGestureAction : public SwipeGestureAction, public PressHandler {
public:
    void InitSwipe(const Ref<SwipeGesture>& gesture, const GestureParameters& parameters) override;
    void OnPointerClick(const PointerEvent&) override;
    bool CursorDraged() const override { return false; }
    Vector3 GetAntPos(float f) const override;

protected:
    using GestureAction::OnDrag;
    void ForceProgress(float delta) override { SetProgress(Progress() + Time::Delta() * delta); }
    void OnDrag() override {}
    void SetCursorDraged(bool) override {}
    void OnUpdate() override;

private:
    /// Taps that would fill the gauge from where it stands, were it not to drain.
    int TapsToGo() const;
    float TapProgress(float progress) const;

    float decreaseSpeed = 0;
};
