/*
 * Gives transforms and rect transforms their named tweens. Whole vectors go straight to
 * `TweenValue` with a getter and a setter, and single coordinates go through `TweenAxis`. Rotation
 * has an effect of its own, because its path depends on the chosen `Turn`.
 */
#include "engine/tween/transform_tweens.h"

#include "engine/scene/rect_transform.h"

namespace engine {
namespace {

/// Tweens one coordinate of a vector property, and leaves the others to whoever else moves them.
template <class T, class V>
Tween TweenAxis(const Ref<T>& target, V (T::*get)() const, void (T::*set)(V), int axis, float to,
                float seconds) {
    // Captured by value, since the lambdas live on in the effect after this call returns.
    const auto getAxis = [=](T& owner) { return (owner.*get)()[axis]; };
    const auto setAxis = [=](T& owner, float value) {
        // The vector is read anew for each write. Writing x = 3 into {1, 8, 0} gives {3, 8, 0}, so
        // a tween of y can run beside one of x; a vector kept from the start would undo the
        // other's work.
        V vector = (owner.*get)();
        vector[axis] = value;
        (owner.*set)(vector);
    };
    return TweenValue(target, getAxis, setAxis, to, seconds);
}

// Keeps the start as a quaternion and the goal as Euler angles, and converts whichever one the
// turn needs.
class Rotation : public TweenEffect {
public:
    Rotation(const Ref<Transform>& target, Vector3 to, Turn turn) : target(target), to(to), turn(turn) {}

    void Begin() override { from = target->LocalRotation(); }

    void Apply(float progress) override {
        if (turn == Turn::AsWritten) {
            // Each angle runs on its own, without wrapping. From 350 to 10 about one axis it
            // passes 180 at half progress; to 370 it goes just 20 degrees forward.
            target->SetLocalEuler(LerpUnclamped(ToEuler(from), to, progress));
        } else {
            // `slerp` takes the shorter arc, so 350 to 10 is a turn of 20 degrees, and a goal of
            // 720 from 0 does not move. Progress past 1 turns beyond the goal; normalizing removes
            // rounding errors.
            target->SetLocalRotation(glm::normalize(glm::slerp(from, FromEuler(to), progress)));
        }
    }

private:
    Ref<Transform> target;
    Quaternion from;
    Vector3 to;
    Turn turn;
};

}  // namespace

Tween TweenPosition(const Ref<Transform>& target, Vector3 to, float seconds) {
    return TweenValue(target, &Transform::Position, &Transform::SetPosition, to, seconds);
}

Tween TweenPositionX(const Ref<Transform>& target, float to, float seconds) {
    // Axis 0 is x, and 1 is y in the functions below.
    return TweenAxis(target, &Transform::Position, &Transform::SetPosition, 0, to, seconds);
}

Tween TweenPositionY(const Ref<Transform>& target, float to, float seconds) {
    return TweenAxis(target, &Transform::Position, &Transform::SetPosition, 1, to, seconds);
}

Tween TweenLocalPosition(const Ref<Transform>& target, Vector3 to, float seconds) {
    return TweenValue(target, &Transform::LocalPosition, &Transform::SetLocalPosition, to, seconds);
}

Tween TweenLocalX(const Ref<Transform>& target, float to, float seconds) {
    return TweenAxis(target, &Transform::LocalPosition, &Transform::SetLocalPosition, 0, to, seconds);
}

Tween TweenLocalY(const Ref<Transform>& target, float to, float seconds) {
    return TweenAxis(target, &Transform::LocalPosition, &Transform::SetLocalPosition, 1, to, seconds);
}

Tween TweenScale(const Ref<Transform>& target, Vector3 to, float seconds) {
    return TweenValue(target, &Transform::LocalScale, &Transform::SetLocalScale, to, seconds);
}

Tween TweenScale(const Ref<Transform>& target, float to, float seconds) {
    // The same scale on all three axes, whatever proportions the target starts with.
    return TweenScale(target, Vector3(to), seconds);
}

Tween TweenLocalRotation(const Ref<Transform>& target, Vector3 degrees, float seconds, Turn turn) {
    // The turn picks the path; the goal is the same angles either way.
    return Tween::Start(target, seconds, std::make_unique<Rotation>(target, degrees, turn));
}

Tween TweenAnchoredPosition(const Ref<RectTransform>& target, Vector2 to, float seconds) {
    return TweenValue(target, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to,
                      seconds);
}

Tween TweenAnchoredY(const Ref<RectTransform>& target, float to, float seconds) {
    // `TweenAxis` takes its vector type from the getter, here with two coordinates, so the axis
    // must be 0 or 1.
    return TweenAxis(target, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, 1, to,
                     seconds);
}

Tween TweenSizeDelta(const Ref<RectTransform>& target, Vector2 to, float seconds) {
    return TweenValue(target, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, to, seconds);
}

}  // namespace engine
