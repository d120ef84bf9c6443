/*
 * Turns the flat joint table into nested text: ChildrenOf starts with the joints that have no
 * parent and calls itself for the children of each.
 */
#include "skeleton.h"

#include "engine/core/format.h"

namespace {

std::string ChildrenOf(std::optional<Bone> parent) {
    std::string list;
    for (size_t i = 0; i < kJoints.size(); ++i) {
        if (kJoints[i].parent == parent) {
            // Positions become relative to the parent: Spine at 0.7 under Pelvis at 0.55 gives
            // 0.15.
            const Vector3 at = kJoints[i].position - (parent ? PositionOf(*parent) : Vector3());
            list += Format(R"({}{{"name": "{}", "position": [{:g}, {:g}, {:g}], "children": [{}]}})",
                           list.empty() ? "" : ",\n", kJoints[i].name, at.x, at.y, at.z,
                           ChildrenOf(static_cast<Bone>(i)));
        }
    }
    return list;
}

}  // namespace

std::string SkeletonTemplate() {
    return Format("{{\"name\": \"Skeleton\", \"children\": [{}]}}\n", ChildrenOf({}));
}
