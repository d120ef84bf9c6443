#pragma once

#include <vector>

namespace engine {

class Node;
class Reader;

/// A point of a curve. Tangents are in value per unit of time; an infinite one makes its segment a step.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

/// A value over time: cubic Hermite segments between keys, holding the end values outside them.
class Curve {
public:
    Curve() = default;
    /// The keys may come in any order.
    explicit Curve(const std::vector<Keyframe>& keyframes);

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);

    /// A list of `[time, value]` (smooth), `[time, value, tangent]` or `[time, value, in, out]`, where a
    /// tangent may be "step".
    void ReadFrom(const Node& node, Reader& reader);

    /// Returns the key's index. It goes after any key of the same time, where the curve then jumps.
    int AddKey(Keyframe key);
    /// Adds a smooth key, whose tangents follow its neighbours, also those that are added later.
    int AddKey(float time, float value);

    /// In ascending time.
    const std::vector<Keyframe>& Keys() const { return keys; }
    bool IsEmpty() const { return keys.empty(); }
    /// 0 without keys.
    float Evaluate(float time) const;

private:
    int Insert(Keyframe key, bool smooth);
    /// The mean slope toward the key's neighbours.
    float SmoothTangent(int index) const;

    std::vector<Keyframe> keys;
    std::vector<bool> isSmooth;  ///< For each key.
};

}  // namespace engine
