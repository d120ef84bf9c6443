#pragma once

#include "engine/navigation/navigation.h"
#include "framework/core/prelude.h"

namespace NavigationExtensions {

/// The walk from `startPosition` over all the corners.
inline float GetLength(const NavigationPath& thePath, Vector3 startPosition) {
    float length = 0;
    for (const Vector3& corner : thePath.corners) {
        length += Distance(std::exchange(startPosition, corner), corner);
    }
    return length;
}

}  // namespace NavigationExtensions
