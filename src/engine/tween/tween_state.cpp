/*
 * Shows a running tween at a given moment and ends it once. Seek turns time since the start into
 * time within a loop for Show, which applies the effect and seeks the nested steps; at the full
 * length it completes instead. Once over is set, later seeks do nothing.
 */
#include "engine/tween/tween_state.h"

#include "engine/core/time.h"

namespace engine {

double TweenState::Length() const {
    return loops == Tween::kForever ? INFINITY : delay + duration * loops;
}

void TweenState::Seek(double time) {
    if (!IsRunning() || time + Time::kTolerance < delay) {
        return;
    }
    if (time + Time::kTolerance >= Length()) {
        Complete();
    } else {
        // With delay 1 and duration 2, time 5.5 is 4.5 seconds into the loops and shows 0.5
        // seconds of the third.
        Show(duration > 0 ? std::fmod(std::max(time - delay, 0.0), duration) : 0);
    }
}

void TweenState::Show(double timeInLoop) {
    if (effect) {
        ApplyEffect(duration > 0 ? static_cast<float>(timeInLoop / duration) : 1);
    }
    // A step's callback may add steps, or end the sequence.
    for (size_t i = 0; i < steps.size() && IsRunning(); ++i) {
        steps[i].tween->Seek(timeInLoop - steps[i].start);
    }
}

void TweenState::ApplyEffect(float fraction) {
    const bool applied = Guarded(target.Get(), "A tween", [&] {
        // Begin waits for the first application, so an effect reads its starting state when it is
        // first shown, not when it is created.
        if (!std::exchange(begun, true)) {
            effect->Begin();
        }
        const bool curved = !curve.IsEmpty();
        effect->Apply(curved ? curve.Evaluate(fraction * curve.Keys().back().time) : Eased(ease, fraction));
    });
    over = over || !applied;
}

void TweenState::Complete() {
    if (IsRunning() && effect) {
        ApplyEffect(1);
    }
    for (size_t i = 0; i < steps.size() && IsRunning(); ++i) {
        steps[i].tween->Complete();
    }
    if (IsRunning()) {
        // Set before the callback, so a Complete or Kill from within it finds the tween over and
        // does nothing.
        over = true;
        Guarded(target.Get(), "A tween's completion", Action<>(onComplete));
    }
}

void TweenState::Kill() {
    if (std::exchange(over, true)) {
        return;
    }
    if (begun && target) {
        Guarded(target.Get(), "A tween", [&] { effect->Abandon(); });
    }
    for (const Step& step : steps) {
        step.tween->Kill();
    }
}

}  // namespace engine
