#pragma once

#include "framework/core/prelude.h"

namespace TimeExtensions {

/// Scaled game time in whole milliseconds.
inline int timeMilli() {
    return TruncateToInt(static_cast<float>(Time::Now()) * 1000);
}

}  // namespace TimeExtensions
