/*
 * Keeps one global list of lines, each with the time at which it ends. Adding and reading both
 * sweep out expired lines first, so that the list does not grow when nobody reads it.
 */
#include "engine/core/debug_lines.h"

#include "engine/core/time.h"

namespace engine {
namespace {

struct TimedLine {
    DebugLines::Line line;
    double endTime;
};

bool enabled = false;
std::vector<TimedLine> lines;

void DropExpiredLines() {
    static int sweptFrame = 0;
    const int frame = Time::FrameCount();
    // Sweeps on the first call of a frame only, so a line of zero seconds lasts through the frame
    // that drew it.
    if (std::exchange(sweptFrame, frame) != frame) {
        std::erase_if(lines, [](const TimedLine& timed) { return Time::HasReached(timed.endTime); });
    }
}

}  // namespace

void DebugLines::SetEnabled(bool value) {
    enabled = value;
    if (!enabled) {
        lines.clear();
    }
}

void DebugLines::Draw(Vector3 from, Vector3 to, Color color, float seconds) {
    if (enabled) {
        DropExpiredLines();
        lines.push_back({{from, to, color}, Time::Now() + seconds});
    }
}

std::vector<DebugLines::Line> DebugLines::Current() {
    DropExpiredLines();
    std::vector<Line> current;
    for (const TimedLine& timed : lines) {
        current.push_back(timed.line);
    }
    return current;
}

}  // namespace engine
