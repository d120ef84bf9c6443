#pragma once

#include "engine/tween/tween.h"

namespace engine {

class RectTransform;
class Transform;

/// Which way a turn goes to its Euler angles.
enum class Turn {
    Shortest,
    /// Through the whole difference from the present angles, read as 0..360: perhaps several times round.
    AsWritten
};

Tween TweenPosition(const Ref<Transform>& target, Vector3 to, float seconds);
Tween TweenPositionX(const Ref<Transform>& target, float to, float seconds);
Tween TweenPositionY(const Ref<Transform>& target, float to, float seconds);
Tween TweenLocalPosition(const Ref<Transform>& target, Vector3 to, float seconds);
Tween TweenLocalX(const Ref<Transform>& target, float to, float seconds);
Tween TweenLocalY(const Ref<Transform>& target, float to, float seconds);
Tween TweenScale(const Ref<Transform>& target, Vector3 to, float seconds);
Tween TweenScale(const Ref<Transform>& target, float to, float seconds);
Tween TweenLocalRotation(const Ref<Transform>& target, Vector3 degrees, float seconds,
                         Turn turn = Turn::Shortest);

Tween TweenAnchoredPosition(const Ref<RectTransform>& target, Vector2 to, float seconds);
Tween TweenAnchoredY(const Ref<RectTransform>& target, float to, float seconds);
Tween TweenSizeDelta(const Ref<RectTransform>& target, Vector2 to, float seconds);

/// Punches and shakes swing about the value at rest, `vibrato` times a second but at least twice, and end
/// there, also when they overlap or are killed. If something else sets the property meanwhile, that is the
/// new rest.
///
/// A punch swings out by `amount`, and back past the rest by `elasticity` times as much, fading.
Tween PunchScale(const Ref<Transform>& target, Vector3 amount, float seconds, int vibrato = 10,
                 float elasticity = 1);
Tween PunchPosition(const Ref<Transform>& target, Vector3 amount, float seconds, int vibrato = 10,
                    float elasticity = 1);

struct Shake {
    float strength = 1;  ///< Local units.
    int vibrato = 10;
    float randomness = 90;  ///< Degrees by which a swing may miss the opposite of the last.
    bool fadesOut = true;
};

/// In x and y. It draws nothing from the game's random source.
Tween ShakePosition(const Ref<Transform>& target, float seconds, const Shake& shake);

}  // namespace engine
