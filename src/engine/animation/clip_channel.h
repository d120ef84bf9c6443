#pragma once

#include <array>

#include "engine/animation/animated_property.h"
#include "engine/animation/curve.h"
#include "engine/data/node.h"

namespace engine {

/// One property of a clip, over the clip's time.
class ClipChannel {
public:
    /// `node` is a member of a clip's "keys". In a clip that `loops`, equal ends are joined smoothly.
    ClipChannel(const Node& node, bool loops);

    /// Takes over the axes of another channel of the same property, and says whether it was one.
    bool Absorb(const ClipChannel& other);

    const PropertyPath& Path() const { return path; }
    /// 1 for each of the value's numbers that it sets, else 0.
    Vector4 Mask() const { return mask; }
    /// Of the last key, in seconds.
    float EndTime() const { return endTime; }
    Vector4 NumbersAt(float seconds) const;
    /// For a property whose form is `Whole`.
    const Node& WholeAt(float seconds) const;
    /// Whether a clip that the animator's controller plays keeps this property as it sets it, against the
    /// clips that are played over the controller.
    bool IsKept() const { return isKept; }
    void SetKept(bool value) { isKept = value; }
    /// The error for an object that lacks the property.
    std::string MissingOn(const Object& root) const;

private:
    void ReadNumbers(const Node& node, bool loops);
    void ReadWholes(const Node& node);

    PropertyPath path;
    Vector4 mask;
    std::array<Curve, 4> curves;
    std::vector<std::pair<float, Node>> wholes;
    float endTime = 0;
    bool isKept = false;
    std::string written;
    std::string place;
};

}  // namespace engine
