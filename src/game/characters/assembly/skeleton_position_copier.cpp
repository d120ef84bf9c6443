/*
 * Walks two transform trees in step and gives each destination bone the local rotation of its
 * source. Positions and scales are left alone, so the skeletons may differ in proportions.
 */
#include "game/characters/assembly/skeleton_position_copier.h"

#include "engine/data/describe.h"

void SkeletonPositionCopier::Describe(Type<SkeletonPositionCopier>& type) {
    type.Field("rootSource", &SkeletonPositionCopier::rootSource);
    type.Field("rootDestination", &SkeletonPositionCopier::rootDestination);
    type.Method("Apply", &SkeletonPositionCopier::Apply);
}
REGISTER_TYPE(SkeletonPositionCopier);

bool SkeletonPositionCopier::Copy(const Ref<Transform>& destination, const Ref<Transform>& source) {
    if (destination->Name() != source->Name()) {
        LogError(Format("Names differ {} and {}", destination->Name(), source->Name()));
        return false;
    }
    if (destination->ChildCount() != source->ChildCount()) {
        LogError(Format("child counts differ {} and {}", destination->Name(), source->Name()));
        return false;
    }
    // Children are paired by position, not looked up by name, so their order must match too.
    for (int i = 0; i < source->ChildCount(); ++i) {
        if (!Copy(destination->Child(i), source->Child(i))) {
            return false;
        }
    }
    // Written after the children: if the second of two children mismatches, the first is already
    // posed, while this bone keeps its old rotation.
    destination->SetLocalRotation(source->LocalRotation());
    return true;
}

void SkeletonPositionCopier::Apply() {
    if (rootSource && rootDestination) {
        Copy(rootDestination, rootSource);
    }
}
