#pragma once

#include "engine/animation/curve.h"
#include "game/floor/gestures/gesture_template.h"

namespace engine {
class AnimationClip;
}

enum class SwipeDirection { Right, Up, Left, Down };
enum class CircleDirection { ClockWise, AntiClockWise };

/// One gesture of a gesture game.
class GestureParameters {
public:
    /// What drives the hero's clip: the whole gesture, or its present lap or stroke. `Time` counts as
    /// `Global`.
    enum class AnimationProgressType { Global, Local, Time };

    /// Groups of `GestureType` bits.
    static constexpr int LoopInt = 10;
    static constexpr int CircleInt = 44;
    static constexpr int SwipeInt = 19;
    static constexpr int GaugeInt = 112;
    static constexpr auto Loop = static_cast<GestureType>(LoopInt);
    static constexpr auto Circle = static_cast<GestureType>(CircleInt);
    static constexpr auto Swipe = static_cast<GestureType>(SwipeInt);
    static constexpr auto Gauge = static_cast<GestureType>(GaugeInt);

    static void Describe(Type<GestureParameters>& type);
    void OnLoaded() { gestureTolerance = Clamp01(gestureTolerance); }

    bool IsLoop() const { return IsAmong(Loop); }
    bool IsCircle() const { return IsAmong(Circle); }
    bool IsSwipe() const { return IsAmong(Swipe); }
    bool IsGauge() const { return IsAmong(Gauge); }
    bool IsTouch() const { return IsAmong(GestureType::GaugeTouch); }

    GestureType gestureType = GestureType::SingleSwipe;
    int repeatCount = 1;
    CircleDirection circleDirection = CircleDirection::ClockWise;
    int startAngle = 0;  ///< Degrees anticlockwise from the right.
    SwipeDirection swipeDirection = SwipeDirection::Right;
    float decreaseSpeed = 0.5f;  ///< Of a gauge, each second.
    Curve increaseCurve;
    float gestureTolerance = 0.95f;  ///< The progress at which letting go completes it; 0 means 0.8.
    Ref<AnimationClip> heroAnimation;
    AnimationProgressType animationProgress = AnimationProgressType::Global;
    float circleSize = 1;
    bool autoFinishWhenStuck = false;
    int delay = 0;  ///< Milliseconds of scaled time before it opens.

private:
    bool IsAmong(GestureType group) const {
        return (static_cast<int>(gestureType) & static_cast<int>(group)) != 0;
    }
};
