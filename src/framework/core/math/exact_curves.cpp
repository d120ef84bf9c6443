#include "framework/core/math/exact_curves.h"

#include "framework/core/math/core_math.h"

namespace {

template <class Keyframe>
void RequireTwoKeys(const std::vector<Keyframe>* keys, const std::string& className) {
    if (!keys || keys->size() < 2) {
        throw std::invalid_argument(className + " requires at least 2 Keyframes to be created.");
    }
}

/// The two keys round `time`. A key's own time belongs to the segment that ends there.
template <class Keyframe, class Time>
std::pair<Keyframe, Keyframe> SegmentAt(const std::vector<Keyframe>& keys, Time time) {
    size_t first = keys.size() - 2;
    while (first > 0 && keys.at(first).time >= time) {
        --first;
    }
    return {keys[first], keys[first + 1]};
}

}  // namespace

RationalAnimationCurve::RationalAnimationCurve(std::shared_ptr<const std::vector<Keyframe>> keyframes)
    : keys(std::move(keyframes)) {
    RequireTwoKeys(keys.get(), "RationalAnimationCurve");
}

Rational RationalAnimationCurve::Evaluate(Rational time) const {
    const auto [from, to] = SegmentAt(*keys, time);
    return Evaluate(Rational::InverseLerp(from.time, to.time, time), from, to);
}

Rational RationalAnimationCurve::Evaluate(Rational t, const Keyframe& keyframe0, const Keyframe& keyframe1) {
    const Rational duration = keyframe1.time - keyframe0.time;
    const Rational slope0 = keyframe0.outTangent * duration;
    const Rational slope1 = keyframe1.inTangent * duration;
    const Rational restSquared = (1 - t) * (1 - t);
    const Rational squared = t * t;
    const Rational h00 = restSquared * (1 + 2 * t);
    const Rational h10 = t * restSquared;
    const Rational h01 = squared * (3 - 2 * t);
    const Rational h11 = squared * (t - 1);
    return h00 * keyframe0.value + slope0 * h10 + h01 * keyframe1.value + slope1 * h11;
}

IntegerAnimationCurve::IntegerAnimationCurve(std::shared_ptr<const std::vector<Keyframe>> keyframes)
    : keys(std::move(keyframes)) {
    RequireTwoKeys(keys.get(), "IntegerAnimationCurve");
}

int IntegerAnimationCurve::Evaluate(int time) const {
    const auto [from, to] = SegmentAt(*keys, time);
    return Evaluate(CoreMath::IntInverseLerp(from.time, to.time, time).ToMilli(), from, to);
}

int IntegerAnimationCurve::Evaluate(int t, const Keyframe& keyframe0, const Keyframe& keyframe1) {
    constexpr int64_t kOne = CoreMath::kThousandths;
    const int64_t duration = CoreMath::WrappingSub(keyframe1.time, keyframe0.time);
    const int64_t slope0 = keyframe0.outTangent * duration / kOne;
    const int64_t slope1 = keyframe1.inTangent * duration / kOne;
    const int64_t restSquared = (kOne - t) * (kOne - t) / kOne;
    const int64_t squared = CoreMath::Squared(t) / kOne;
    const int64_t h00 = restSquared * (2 * int64_t{t} + kOne) / kOne;
    const int64_t h10 = restSquared * t / kOne;
    const int64_t h01 = (3 * kOne - 2 * int64_t{t}) * squared / kOne;
    const int64_t h11 = squared * (t - kOne) / kOne;
    const int64_t total = keyframe1.value * h01 + keyframe0.value * h00 + slope0 * h10 + slope1 * h11;
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<int64_t>(total / kOne, Limits::min(), Limits::max()));
}
