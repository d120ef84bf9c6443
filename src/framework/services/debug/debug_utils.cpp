/*
 * Gives developers call stacks and simple wire shapes, and adds a command that toggles the floor.
 * The shapes are broken down into single lines for DebugLines, which receives the colour and
 * duration unchanged. GetCallStack works separately, turning raw frames into Source entries with
 * tidied names.
 */
#include "framework/services/debug/debug_utils.h"

#include "engine/core/debug_lines.h"
#include "engine/device/call_stack.h"
#include "engine/render/sprite_renderer.h"
#include "framework/services/debug/cheat_function.h"

namespace DebugUtils {

std::string Source::Nicify(const std::string& name) {
    // For "<Burn>d__3" the bracket is at 5, so four characters are taken from position 1. A name
    // starting with "<>" gives an empty string.
    const size_t end = name.find('>');
    return name.starts_with('<') && end != name.npos ? name.substr(1, end - 1) : name;
}

std::vector<Source> GetCallStack(int frameIndex) {
    const std::vector<StackFrame> frames = CallStack();
    const int count = static_cast<int>(frames.size()) - 1;  // Without this function's own.
    if (count < frameIndex) {
        LogError(Format("Not enough frames (only {} wanted {})", count, frameIndex));
        return {};
    }
    std::vector<Source> sources;
    // The 1 skips this function's own frame, and a negative index counts as 0. The check above
    // keeps the offset within the frames: with 5 frames the highest index is 4, and the span is
    // then empty.
    for (const StackFrame& frame : std::span(frames).subspan(1 + std::max(frameIndex, 0))) {
        sources.push_back({.fileName = frame.module, .callerName = Source::Nicify(frame.function)});
    }
    return sources;
}

void Draw(const Bounds& bounds, Color color, float duration) {
    constexpr int kCorners = 8;
    for (int corner = 0; corner < kCorners; ++corner) {
        // The three bits of the number choose the high side on x, y and z; corner 5 is high on x
        // and z.
        const glm::bvec3 isHigh(corner & 1, corner & 2, corner & 4);
        const Vector3 from = glm::mix(bounds.min, bounds.max, isHigh);
        for (int axis = 0; axis < 3; ++axis) {
            // Going only from low to high draws each edge once: 3 from the lowest corner, 6 from
            // the next three and 3 from the three after, 12 in all.
            if (!isHigh[axis]) {
                Vector3 to = from;
                to[axis] = bounds.max[axis];
                DebugLines::Draw(from, to, color, duration);
            }
        }
    }
}

void DrawStar(Vector3 position, Color color, float size, float duration) {
    for (const Vector3& axis : {Vector3(0, 1, 0), Vector3(1, 0, 0), Vector3(0, 0, 1)}) {
        DebugLines::Draw(position + size * axis, position - size * axis, color, duration);
    }
}

void DrawEllipse(int segments, Vector3 position, Vector3 I, Vector3 J, Color color, float duration) {
    const auto point = [&](int index) {
        const float angle =
            2 * std::numbers::pi_v<float> * static_cast<float>(index) / static_cast<float>(segments);
        return position + I * std::cos(angle) + J * std::sin(angle);
    };
    // The last segment ends at the full turn, closing the curve. With zero segments the loop never
    // runs, so point never divides by zero.
    for (int segment = 0; segment < segments; ++segment) {
        DebugLines::Draw(point(segment), point(segment + 1), color, duration);
    }
}

}  // namespace DebugUtils

REGISTER_TYPE(DebugText);
REGISTER_TYPE(DebugHistory);
REGISTER_TYPE(CameraAliasingCheck);

void MiscDebug::Describe(Type<MiscDebug>& type) {
    AddCheat(type, CheatCategory::InGame, "ToogleFloorVisibility", &ToogleFloorVisibility).KeepMenuOpen();
}
REGISTER_TYPE(MiscDebug);

void MiscDebug::ToogleFloorVisibility() {
    const Ref<SpriteRenderer> floor = FindObject("Floor")->Find<SpriteRenderer>();
    floor->SetEnabled(!floor->IsEnabled());
}
