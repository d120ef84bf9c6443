#pragma once

#include "framework/core/prelude.h"

/// Gives a skeleton the pose of another with the same bones.
class SkeletonPositionCopier : public Component {
public:
    static void Describe(Type<SkeletonPositionCopier>& type);

    /// Only rotations are copied. It stops, with an error, where the two first differ.
    static bool Copy(const Ref<Transform>& destination, const Ref<Transform>& source);
    void Apply();

private:
    Ref<Transform> rootSource;
    Ref<Transform> rootDestination;
};
