#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"
#include "script.h"

/// A panel's rectangle less the four margins a script line gives from argument `first` on: LEFT BOTTOM RIGHT
/// TOP.
engine::Rect InsetBy(const engine::Rect& rect, const Line& line, size_t first = 1);

/// Where a control of a canvas is drawn, in the screen's pixels; none if it is on no canvas.
std::optional<engine::Bounds> DrawnOnScreen(const engine::SceneObject& object);

/// A watch's faults, one line each with how many frames showed it, and the frames counted in all.
struct FaultTally {
    std::string listed;  ///< Each fault on a line of its own, after a line break.
    int frames = 0;
};
FaultTally Tally(const std::map<std::string, int>& faults);
