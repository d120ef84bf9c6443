#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Lines in world space that are shown over the picture, as an aid to developers.
class DebugLines {
public:
    struct Line {
        Vector3 from;
        Vector3 to;
        Color color;
    };

    /// While off, as at first, lines are dropped.
    static void SetEnabled(bool value);
    /// Shows the line in this frame, and on until `seconds` of scaled time are over.
    static void Draw(Vector3 from, Vector3 to, Color color, float seconds = 0);
    /// What this frame shows, in the order in which it was drawn.
    static std::vector<Line> Current();
};

}  // namespace engine
