#pragma once

#include "engine/ui/graphic.h"
#include "framework/core/prelude.h"

/// An invisible graphic that catches the pointer.
class NonDrawingGraphic : public Graphic {
public:
    bool raycastTarget() const { return CatchesPointer(); }
    void SetRaycastTarget(bool value) { SetCatchesPointer(value); }
};
