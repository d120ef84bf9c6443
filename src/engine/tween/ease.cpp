#include "engine/tween/ease.h"

#include "engine/data/describe.h"

namespace engine {
namespace {

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float Back(float t) {
    constexpr float kPull = 1.7f;  // Goes back by a tenth of the way.
    return Cubic(t) - kPull * Quad(t) * (1 - t);
}

float Out(float (*in)(float), float t) {
    return 1 - in(1 - t);
}

float InOut(float (*in)(float), float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Spring(float t) {
    constexpr float kSwings = 3.25f;  // The odd quarter makes it end at rest.
    constexpr float kDamping = 7;
    return 1 - std::exp(-kDamping * t) * std::cos(2 * kPi * kSwings * t);
}

/// A ball that drops, and bounces three times, each for half as long as the last.
float Bounce(float t) {
    constexpr float kLength = 1 + 1 + 0.5f + 0.25f;  // In units of the first fall.
    float fromPeak = t * kLength;
    float fall = 1;
    while (fromPeak > fall && fall > 0.125f) {
        fromPeak -= 1.5f * fall;
        fall /= 2;
    }
    return 1 - Quad(fall) + Quad(fromPeak);
}

}  // namespace

REGISTER_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutCubic, OutSine, InOutSine, InBack,
              OutBack, InOutBack, OutElastic, OutBounce);

float Eased(Ease ease, float t) {
    if (t <= 0 || t >= 1) {
        return Clamp01(t);
    }
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return Quad(t);
        case Ease::OutQuad:
            return Out(Quad, t);
        case Ease::InOutQuad:
            return InOut(Quad, t);
        case Ease::OutCubic:
            return Out(Cubic, t);
        case Ease::InOutCubic:
            return InOut(Cubic, t);
        case Ease::OutSine:
            return Out(Sine, t);
        case Ease::InOutSine:
            return InOut(Sine, t);
        case Ease::InBack:
            return Back(t);
        case Ease::OutBack:
            return Out(Back, t);
        case Ease::InOutBack:
            return InOut(Back, t);
        case Ease::OutElastic:
            return Spring(t);
        case Ease::OutBounce:
            return Bounce(t);
    }
    return t;
}

}  // namespace engine
