#pragma once

#include "engine/animation/curve.h"
#include "engine/tween/tween.h"

namespace engine {

/// A running tween, behind its handles. Whoever calls into one holds it for the call.
class TweenState {
public:
    /// A tween that a sequence drives.
    struct Step {
        std::shared_ptr<TweenState> tween;
        double start;  ///< Seconds into the sequence.
    };

    bool IsRunning() const { return !over && target; }
    /// Seconds from its start to its end, delay included.
    double Length() const;
    /// Shows it as it is `time` seconds after its start; at its end, completes it.
    void Seek(double time);
    void Complete();
    void Kill();

    Ref<Object> target;
    std::unique_ptr<TweenEffect> effect;  ///< Null for a sequence or a call.
    std::vector<Step> steps;
    Action<> onComplete;
    Curve curve;
    Ease ease = Ease::OutQuad;
    double duration = 0;  ///< Seconds of one loop.
    double delay = 0;     ///< Seconds.
    double elapsed = 0;   ///< Seconds since its start.
    double lastStepStart = 0;
    int loops = 1;
    bool unscaled = false;
    bool inSequence = false;

private:
    void Show(double timeInLoop);
    void ApplyEffect(float fraction);

    bool begun = false;
    bool over = false;
};

}  // namespace engine
