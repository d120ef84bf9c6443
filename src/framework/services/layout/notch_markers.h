#pragma once

#include "framework/core/components/qxf_component.h"

/// Marks what would move aside for a notch in the screen. It does nothing.
class NotchMover : public QXFComponent {};

/// Marks what would keep clear of a notch in the screen. It does nothing.
class NotchSafeArea : public QXFComponent {};
