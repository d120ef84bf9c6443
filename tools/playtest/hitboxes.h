#pragma once

#include <optional>

#include "framework/core/prelude.h"

class Pointable;

/// A screen point at which the pointer is on `pointable`; none if others cover it.
std::optional<Vector2> TapPointOf(const Ref<Pointable>& pointable);
