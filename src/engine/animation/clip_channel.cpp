/*
 * Turns one member of a clip's keys into something that can be sampled at a given time. The parsed
 * path decides the route: a property of form Whole keeps its nodes and picks one by time, while
 * other forms get a curve for each number they set. Channels that set single axes of one property
 * can be merged, and the mask records which numbers the result sets.
 */
#include "engine/animation/clip_channel.h"

#include "engine/core/format.h"
#include "engine/data/reader.h"

namespace engine {
namespace {

using Form = PropertyPath::Form;

/// How a value goes from a key to the next.
enum class Motion { Smooth, Linear, Step };

// The value points into the node being read, so a list of these must not outlive that node. The
// motion governs the stretch from this key to the next, so the last key's has no effect.
struct WrittenKey {
    float time;
    const Node* value;
    Motion motion;
};

Motion ReadMotion(const Node& node) {
    if (node.AsString() != "linear" && node.AsString() != "step") {
        node.Fail("expected \"linear\" or \"step\"");
    }
    return node.AsString() == "step" ? Motion::Step : Motion::Linear;
}

/// Anything but a list of lists is a constant.
std::vector<WrittenKey> ReadKeys(const Node& node) {
    // So [1, 2, 3] is one constant value, held by a single key at time 0, while [[0, 1], [2, 5]]
    // is two keys.
    if (!node.IsList() || node.AsList().empty() || !node.AsList()[0].IsList()) {
        return {{0, &node, Motion::Step}};
    }
    std::vector<WrittenKey> keys;
    for (const Node& key : node.AsList()) {
        const std::vector<Node>& parts = key.AsList();
        if (parts.size() < 2 || parts.size() > 3) {
            key.Fail("a key is a time, a value and perhaps \"linear\" or \"step\"");
        }
        const float time = parts[0].AsFloat();
        // Equal times are refused as well, because CurveThrough() divides by the time between
        // neighbouring keys.
        if (time < 0 || (!keys.empty() && time <= keys.back().time)) {
            key.Fail("the times of keys must rise from 0");
        }
        keys.push_back({time, &parts[1], parts.size() == 3 ? ReadMotion(parts[2]) : Motion::Smooth});
    }
    return keys;
}

// The result is four numbers whatever the property's size, and ReadNumbers() picks the one for its
// axis. A lone number therefore goes into all of them.
Vector4 ReadValue(const Node& node, const PropertyPath& path) {
    Reader reader;
    if (path.form == Form::Bool) {
        return Vector4(node.AsBool());
    }
    if (!path.axis && path.field && path.field->type == &ValueTypeOf<Color>()) {
        Color color;
        reader.Read(color, node);
        return {color.r, color.g, color.b, color.a};
    }
    if (path.axis || path.size == 1 || !node.IsList()) {
        return Vector4(node.AsFloat());
    }
    const std::vector<Node>& numbers = node.AsList();
    if (numbers.size() < 2 || std::ssize(numbers) > path.size) {
        node.Fail(Format("expected {} numbers, found {}", path.size, numbers.size()));
    }
    // A list may be shorter than the property. For a scale of three numbers, [2, 3] becomes 2, 3,
    // 1, as a missing factor must leave the size alone; elsewhere the gap is 0.
    Vector4 value(path.access == PropertyPath::Access::Scale ? 1 : 0);
    for (int i = 0; i < std::ssize(numbers); ++i) {
        value[i] = numbers[i].AsFloat();
    }
    return value;
}

/// The harmonic mean, which is 0 at a turning point and never carries the curve past a key's value.
float SmoothSlope(float before, float after) {
    // Slopes of 1 and 3 give 2 * 1 * 3 / 4 = 1.5, and slopes of 1 and -1 give 0. The test on the
    // product also keeps the divisor from being 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

Curve CurveThrough(const std::vector<WrittenKey>& written, std::vector<Keyframe> keys, bool loops) {
    const size_t last = keys.size() - 1;
    auto slopeAfter = [&](size_t i) {
        return (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    };
    // Only ends with exactly equal values are joined, and a single key has no stretch to take a
    // slope from.
    const bool isClosed = loops && last > 0 && keys[0].value == keys[last].value;
    for (size_t i = 0; i <= last; ++i) {
        if (i > 0 && i < last) {
            keys[i].inTangent = SmoothSlope(slopeAfter(i - 1), slopeAfter(i));
        } else if (isClosed) {
            // Both ends get the same slope, from the last stretch and the first. Values 0, 2, -1,
            // 0 at seconds 0 to 3 have end slopes 1 and 2, so both ends get 4 / 3.
            keys[i].inTangent = SmoothSlope(slopeAfter(last - 1), slopeAfter(0));
        }
        keys[i].outTangent = keys[i].inTangent;
    }
    // This second pass overwrites only the two tangents that face a linear or stepped stretch, so
    // it must follow the smooth pass. The far sides of those keys stay smooth.
    for (size_t i = 0; i < last; ++i) {
        if (written[i].motion != Motion::Smooth) {
            const bool isStep = written[i].motion == Motion::Step;
            keys[i].outTangent = isStep ? std::numeric_limits<float>::infinity() : slopeAfter(i);
            keys[i + 1].inTangent = keys[i].outTangent;
        }
    }
    return Curve(keys);
}

}  // namespace

// ReadKeys() returns at least one key and the times rise, so the last one's time is the end. A
// constant ends at 0.
ClipChannel::ClipChannel(const Node& node, bool loops)
    : path(PropertyPath::Parse(node)),
      endTime(ReadKeys(node).back().time),
      written(node.Key()),
      place(node.Place()) {
    if (path.form == Form::Whole) {
        ReadWholes(node);
    } else {
        ReadNumbers(node, loops);
    }
    // A rotation is keyed as angles but sampled as a quaternion, whose four numbers only make
    // sense together.
    if (path.form == Form::Whole || path.form == Form::Rotation) {
        mask = Vector4(1);
    }
}

void ClipChannel::ReadNumbers(const Node& node, bool loops) {
    std::vector<WrittenKey> keys = ReadKeys(node);
    // A value between two keys would have no meaning for these forms, so whatever motion was
    // written gives way to steps.
    if (path.form == Form::Bool || path.form == Form::Int) {
        for (WrittenKey& key : keys) {
            key.motion = Motion::Step;
        }
    }
    for (int axis = 0; axis < path.size; ++axis) {
        // A path that names an axis fills that curve alone, and one that names none fills them
        // all.
        if (path.axis.value_or(axis) != axis) {
            continue;
        }
        std::vector<Keyframe> points;
        for (const WrittenKey& key : keys) {
            points.push_back({key.time, ReadValue(*key.value, path)[axis]});
        }
        curves[axis] = CurveThrough(keys, std::move(points), loops);
        mask[axis] = 1;
    }
}

void ClipChannel::ReadWholes(const Node& node) {
    for (const WrittenKey& key : ReadKeys(node)) {
        // Read now, so that a mistake shows when the clip is loaded.
        Reader().ReadValue(*key.value, *path.field->type);
        wholes.emplace_back(key.time, *key.value);
    }
}

// Only the other channel has to name an axis. If this one has keys for that axis already, the
// other's replace them. On false nothing has changed.
bool ClipChannel::Absorb(const ClipChannel& other) {
    if (!other.path.axis || other.path.object != path.object || other.path.field != path.field) {
        return false;
    }
    curves[*other.path.axis] = other.curves[*other.path.axis];
    mask[*other.path.axis] = 1;
    endTime = std::max(endTime, other.endTime);
    return true;
}

Vector4 ClipChannel::NumbersAt(float seconds) const {
    Vector4 value;
    for (int axis = 0; axis < path.size; ++axis) {
        value[axis] = curves[axis].Evaluate(seconds);
    }
    // The curves blend angle by angle, and the conversion comes after that.
    return path.form == Form::Rotation ? NumbersOf(FromEuler(value)) : value;
}

const Node& ClipChannel::WholeAt(float seconds) const {
    // This finds the first key later than the time, so the one before it holds. With keys at 0 and
    // 2, the second takes over at exactly 2. A time before the first key gets the first.
    const auto next = std::ranges::upper_bound(wholes, seconds, {}, &std::pair<float, Node>::first);
    return next == wholes.begin() ? next->second : next[-1].second;
}

std::string ClipChannel::MissingOn(const Object& root) const {
    return Format("{}: '{}' has no '{}' to animate", place, root.DebugPath(), written);
}

}  // namespace engine
