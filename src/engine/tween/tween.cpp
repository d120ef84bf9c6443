/*
 * Owns the running tweens in one global list and moves them on once a frame, in the tween phase.
 * `Start` appends a state and returns a weak handle, through which the other methods change it, so
 * dropping a handle does not stop its tween. Steps of a sequence stay in the list too, but follow
 * the sequence's clock. Finished tweens are swept out at the end of `AdvanceTweens`.
 */
#include "engine/tween/tween.h"

#include "engine/core/time.h"
#include "engine/scene/frame.h"
#include "engine/tween/tween_state.h"

namespace engine {
namespace {

/// Oldest first. Only `AdvanceTweens` removes any, so a tween outlives every call into it.
std::vector<std::shared_ptr<TweenState>>& Tweens() {
    static auto* tweens = new std::vector<std::shared_ptr<TweenState>>;
    return *tweens;
}

/// Tweens that `visit` starts are left out.
template <class Visit>
void ForEachTween(Visit visit) {
    // Goes by index up to the old count, because a visit may append and move the vector's storage.
    const size_t count = Tweens().size();
    for (size_t i = 0; i < count; ++i) {
        visit(*Tweens()[i]);
    }
}

void AdvanceTweens() {
    ForEachTween([](TweenState& tween) {
        // The sequence moves its own steps; advancing them here too would run them on two clocks.
        if (!tween.inSequence) {
            tween.elapsed += tween.unscaled ? Time::UnscaledDelta() : Time::Delta();
            tween.Seek(tween.elapsed);
        }
    });
    // A sequence must take its steps along, whose own targets may live on.
    ForEachTween([](TweenState& tween) {
        if (!tween.target) {
            tween.Kill();
        }
    });
    std::erase_if(Tweens(), [](const auto& tween) { return !tween->IsRunning(); });
}

// Exists for its initializer, which registers the system during static initialization.
[[maybe_unused]] const bool added = Frame::AddSystem(Phase::Tweens, 0, AdvanceTweens);

/// Never negative, and 0 for NaN.
double Seconds(float seconds) {
    return seconds > 0 ? seconds : 0;
}

}  // namespace

Tween Tween::Start(const Ref<Object>& target, float seconds, std::unique_ptr<TweenEffect> effect) {
    Tween handle;
    // For an empty or dead target the effect is dropped and the handle stays empty.
    if (target) {
        const auto& tween = Tweens().emplace_back(std::make_shared<TweenState>());
        tween->target = target;
        tween->duration = Seconds(seconds);
        tween->effect = std::move(effect);
        handle.state = tween;
    }
    return handle;
}

Tween Tween::WithEase(Ease ease) const {
    if (const auto tween = state.lock()) {
        tween->ease = ease;
        // Clears an earlier curve, so that the last `WithEase` counts.
        tween->curve = {};
    }
    return *this;
}

Tween Tween::WithEase(const Curve& curve) const {
    if (const auto tween = state.lock()) {
        tween->curve = curve;
    }
    return *this;
}

Tween Tween::WithDelay(float seconds) const {
    if (const auto tween = state.lock()) {
        tween->delay = Seconds(seconds);
    }
    return *this;
}

Tween Tween::Unscaled(bool unscaled) const {
    if (const auto tween = state.lock()) {
        tween->unscaled = unscaled;
    }
    return *this;
}

Tween Tween::Looping(int count) const {
    if (const auto tween = state.lock()) {
        // 0 and other negative counts become 1.
        tween->loops = count == kForever ? kForever : std::max(count, 1);
    }
    return *this;
}

Tween Tween::OnComplete(Action<> action) const {
    if (const auto tween = state.lock()) {
        tween->onComplete = std::move(action);
    }
    return *this;
}

bool Tween::IsRunning() const {
    const auto tween = state.lock();
    // A finished tween can still be locked until the sweep, so its state is asked as well.
    return tween && tween->IsRunning();
}

void Tween::Kill() const {
    if (const auto tween = state.lock()) {
        tween->Kill();
    }
}

void Tween::Complete() const {
    if (const auto tween = state.lock()) {
        tween->Complete();
    }
}

// A tween without an effect, whose duration grows from 0 as steps are placed.
TweenSequence::TweenSequence(const Ref<Object>& target) : Tween(Start(target, 0, nullptr)) {}

TweenSequence TweenSequence::Add(const Tween& step) const {
    return Place(step, false);
}

TweenSequence TweenSequence::Alongside(const Tween& step) const {
    return Place(step, true);
}

// Adding A of 1 second, B of 2 alongside, then C of 0.5 starts them at 0, 0 and 2, with a duration
// of 2.5. A step's length is read here once, so set its delay and loops before.
TweenSequence TweenSequence::Place(const Tween& step, bool alongside) const {
    const auto sequence = state.lock();
    const auto tween = step.state.lock();
    if (!IsRunning()) {
        // Otherwise the step would run by itself, without its sequence.
        step.Kill();
    } else if (tween) {
        if (!alongside) {
            sequence->lastStepStart = sequence->duration;
        }
        tween->inSequence = true;
        sequence->steps.push_back({tween, sequence->lastStepStart});
        sequence->duration = std::max(sequence->duration, sequence->lastStepStart + tween->Length());
    }
    return *this;
}

TweenSequence TweenSequence::Wait(float seconds) const {
    if (const auto sequence = state.lock()) {
        // Leaves `lastStepStart` alone: `Alongside` after a wait still starts with the last `Add`.
        sequence->duration += Seconds(seconds);
    }
    return *this;
}

TweenSequence TweenSequence::Call(Action<> action) const {
    const auto sequence = state.lock();
    // The call is a step of no length, whose completion is the action.
    return sequence ? Add(Start(sequence->target, 0, nullptr).OnComplete(std::move(action))) : *this;
}

// Also reaches steps inside sequences, as they are in the same list.
void KillTweens(const Ref<Object>& target) {
    ForEachTween([&](TweenState& tween) {
        if (tween.target == target) {
            tween.Kill();
        }
    });
}

// Tweens that a completion starts on the same target are not completed as well, so an action that
// starts its tween again cannot loop here.
void CompleteTweens(const Ref<Object>& target) {
    ForEachTween([&](TweenState& tween) {
        if (tween.target == target) {
            tween.Complete();
        }
    });
}

}  // namespace engine
