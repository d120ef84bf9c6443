#pragma once

#include "engine/core/action.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"

namespace engine {

class Curve;
class TweenState;

/// What a tween does to its target. The target is alive whenever one of these is called.
class TweenEffect {
public:
    virtual ~TweenEffect() = default;

    /// Once, just before the first `Apply`: the time to read the starting value.
    virtual void Begin() {}
    /// `progress` is eased, and may leave 0..1.
    virtual void Apply(float progress) = 0;
    /// When it is killed after `Begin`.
    virtual void Abandon() {}
};

/// A handle to a change that runs by itself, in scaled time and with `Ease::OutQuad` unless told otherwise:
///
///     rise = TweenScale(card, 1.2f, 0.5f).WithEase(Ease::OutBack).OnComplete({this, &Card::OnRisen});
///
/// It reads its starting value at its first step, after the frame's updates and routines. It runs on while
/// its target is inactive, and dies silently with it. Of two on one property, the newer writes last.
/// Every call is harmless on a handle that is empty or whose tween is over.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    /// Does nothing for an empty or dead target.
    static Tween Start(const Ref<Object>& target, float seconds, std::unique_ptr<TweenEffect> effect);

    Tween WithEase(Ease ease) const;
    /// It then ends at the curve's last value, which need not be 1. An empty curve is ignored.
    Tween WithEase(const Curve& curve) const;
    Tween WithDelay(float seconds) const;
    Tween Unscaled(bool unscaled = true) const;
    /// Plays `count` times in all, each from the same start.
    Tween Looping(int count = kForever) const;
    Tween OnComplete(Action<> action) const;

    /// True from the start call until it completes or dies.
    bool IsRunning() const;
    /// Stops it where it is, without its completion.
    void Kill() const;
    /// Jumps to the end and calls its completion, inside the call.
    void Complete() const;

protected:
    std::weak_ptr<TweenState> state;

private:
    friend class TweenSequence;
};

/// Tweens, pauses and calls, one after another. Its steps run on its clock, and each only once.
///
///     TweenSequence(this).Add(TweenScale(icon, 2, 0.1f)).Call({this, &Icon::Swap}).Add(...).OnComplete(...)
class TweenSequence : public Tween {
public:
    /// It dies with `target`, and takes its steps along.
    explicit TweenSequence(const Ref<Object>& target);

    /// After all that it holds so far.
    TweenSequence Add(const Tween& step) const;
    /// At the same time as the last `Add`.
    TweenSequence Alongside(const Tween& step) const;
    TweenSequence Wait(float seconds) const;
    TweenSequence Call(Action<> action) const;

private:
    TweenSequence Place(const Tween& step, bool alongside) const;
};

/// A target is one component or asset: an image's tweens are not those of its transform.
void KillTweens(const Ref<Object>& target);
void CompleteTweens(const Ref<Object>& target);

/// Takes any property to a value. `get` and `set` are methods of the target, or take it as first argument:
///
///     TweenValue(box, &Transform::LocalScale, &Transform::SetLocalScale, {2, 1, 1}, 0.5f)
template <class T, class Get, class Set>
Tween TweenValue(const Ref<T>& target, Get get, Set set, std::decay_t<std::invoke_result_t<Get, T&>> to,
                 float seconds) {
    using V = decltype(to);
    struct Change : TweenEffect {
        Change(const Ref<T>& target, Get get, Set set, V to) : target(target), get(get), set(set), to(to) {}

        void Begin() override { from = std::invoke(get, *target); }
        void Apply(float progress) override {
            std::invoke(set, *target, progress == 1 ? to : LerpUnclamped(from, to, progress));
        }

        Ref<T> target;
        Get get;
        Set set;
        V from{};
        V to;
    };
    return Tween::Start(target, seconds, std::make_unique<Change>(target, get, set, to));
}

/// Like `TweenValue`, but it adds its share of the change each frame, so that others on the property combine.
template <class T, class Get, class Set>
Tween BlendValue(const Ref<T>& target, Get get, Set set, std::decay_t<std::invoke_result_t<Get, T&>> to,
                 float seconds) {
    using V = decltype(to);
    struct Blend : TweenEffect {
        Blend(const Ref<T>& target, Get get, Set set, V to) : target(target), get(get), set(set), to(to) {}

        void Begin() override { change = to - std::invoke(get, *target); }
        void Apply(float progress) override {
            const float share = progress - std::exchange(added, progress);
            std::invoke(set, *target, std::invoke(get, *target) + change * share);
        }

        Ref<T> target;
        Get get;
        Set set;
        V to;
        V change{};
        float added = 0;
    };
    return Tween::Start(target, seconds, std::make_unique<Blend>(target, get, set, to));
}

}  // namespace engine
