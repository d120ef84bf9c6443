/*
 * Keeps keys sorted by time and samples the curve between them. Reading, construction and both
 * forms of AddKey end in Insert, which places a key and refreshes the smooth tangents around it.
 * Evaluate therefore only has to find the two keys around a time and hand them to Interpolate.
 */
#include "engine/animation/curve.h"

#include "engine/data/node.h"

namespace engine {
namespace {

float ReadTangent(const Node& node) {
    const bool isStep = node.IsString() && node.AsString() == "step";
    return isStep ? std::numeric_limits<float>::infinity() : node.AsFloat();
}

float Slope(const Keyframe& from, const Keyframe& to) {
    return (to.value - from.value) / (to.time - from.time);
}

float Interpolate(const Keyframe& from, const Keyframe& to, float time) {
    // An infinite tangent on either side holds the first key's value until the next key's time.
    if (!std::isfinite(from.outTangent) || !std::isfinite(to.inTangent)) {
        return from.value;
    }
    const float duration = to.time - from.time;
    const float t = (time - from.time) / duration;
    const float rise = to.value - from.value;
    const float leaving = from.outTangent * duration;
    const float arriving = to.inTangent * duration;
    // Keys (0, 0) and (2, 4) with flat tangents give -8 here and 12 below, hence 2 at t = 0.5.
    const float cubic = leaving + arriving - 2 * rise;
    const float square = 3 * rise - 2 * leaving - arriving;
    return ((cubic * t + square) * t + leaving) * t + from.value;
}

}  // namespace

Curve::Curve(const std::vector<Keyframe>& keyframes) {
    for (const Keyframe& key : keyframes) {
        AddKey(key);
    }
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    Curve curve;
    // Two smooth keys have only each other as neighbour, so both tangents equal the slope and the
    // cubic becomes a straight line.
    curve.AddKey(startTime, startValue);
    curve.AddKey(endTime, endValue);
    return curve;
}

void Curve::ReadFrom(const Node& node, Reader& /*reader*/) {
    *this = Curve();
    if (node.IsNull()) {
        return;
    }
    for (const Node& key : node.AsList()) {
        const std::vector<Node>& numbers = key.AsList();
        if (numbers.size() < 2 || numbers.size() > 4) {
            key.Fail("a key is a time, a value and up to two tangents");
        }
        const float time = numbers[0].AsFloat();
        const float value = numbers[1].AsFloat();
        if (numbers.size() == 2) {
            AddKey(time, value);
        } else {
            // With three numbers, back() is numbers[2] again, so one tangent serves both sides.
            AddKey({time, value, ReadTangent(numbers[2]), ReadTangent(numbers.back())});
        }
    }
}

int Curve::AddKey(Keyframe key) {
    return Insert(key, false);
}

int Curve::AddKey(float time, float value) {
    return Insert({time, value}, true);
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0;
    }
    // A time equal to a key's finds the key after it, so of several keys at one time the last
    // counts.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) {
        return keys.front().value;
    }
    return next == keys.end() ? keys.back().value : Interpolate(next[-1], *next, time);
}

int Curve::Insert(Keyframe key, bool smooth) {
    const auto place = std::ranges::upper_bound(keys, key.time, {}, &Keyframe::time);
    const int index = static_cast<int>(place - keys.begin());
    keys.insert(place, key);
    isSmooth.insert(isSmooth.begin() + index, smooth);
    // The new key changes the slopes its neighbours see, so smooth ones are recomputed too. Keys
    // with given tangents stay as they are.
    for (int i = std::max(index - 1, 0); i <= index + 1 && i < std::ssize(keys); ++i) {
        if (isSmooth[i]) {
            keys[i].inTangent = SmoothTangent(i);
            keys[i].outTangent = keys[i].inTangent;
        }
    }
    return index;
}

float Curve::SmoothTangent(int index) const {
    float sum = 0;
    float count = 0;
    for (const int neighbour : {index - 1, index + 1}) {
        // A neighbour at the same time would mean a division by zero. Keys (0, 0), (1, 2), (3, 2)
        // give the middle one (2 + 0) / 2 = 1.
        if (neighbour >= 0 && neighbour < std::ssize(keys) && keys[neighbour].time != keys[index].time) {
            sum += Slope(keys[index], keys[neighbour]);
            ++count;
        }
    }
    return count > 0 ? sum / count : 0;
}

}  // namespace engine
