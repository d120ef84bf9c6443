// Whether a mark drawn over a picture, such as the dust where a print lies, can be seen on it; or how much of
// a figure shows where the room's furniture stands in front of it.
#include "engine/render/bitmap.h"
#include "engine/render/graphics.h"
#include "game/characters/space/kept_on_screen.h"
#include "game/floor/gestures/gesture_placement.h"
#include "session.h"
#include "targets.h"

using namespace engine;

namespace {

/// A change smaller than this, in the largest of red, green and blue, is lost on a busy picture.
constexpr int kSeenChange = 48;

/// The target is seen on what lies under it: drawing the screen with it and without it, at least SHARE (0 to
/// 1) of the pixels of its box change by a fifth or more. Pale dust at half strength on a brass handle
/// changes hardly any.
void ExpectMarked(Session& session, const Line& line) {
    const std::vector<Ref<SceneObject>> objects = VisibleObjects(line.arguments[0]);
    if (objects.size() != 1) {
        throw Failure(Format("{} objects are named {} on screen", objects.size(), line.arguments[0]));
    }
    const Ref<SceneObject>& mark = objects[0];
    // A figure's box is that of its body and head.
    std::optional<Bounds> seen = ScreenBoundsOf(*mark);
    if (!seen) {
        seen = GesturePlacement::FigureOnScreen(*mark);
    }
    if (!seen) {
        throw Failure("it is not on screen");
    }
    const Bitmap with = Graphics::Capture();
    // A canvas lays out what it draws in the frame.
    mark->SetActive(false);
    session.RunFrames();
    const Bitmap without = Graphics::Capture();
    mark->SetActive(true);
    session.RunFrames();
    const int left = std::max(0, FloorToInt(seen->min.x));
    const int right = std::min(with.size.x, CeilToInt(seen->max.x));
    const int bottom = std::max(0, FloorToInt(seen->min.y));
    const int top = std::min(with.size.y, CeilToInt(seen->max.y));
    int changed = 0;
    int all = 0;
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            const Color32 one = with.At(x, y);
            const Color32 other = without.At(x, y);
            ++all;
            changed += std::max({std::abs(one.r - other.r), std::abs(one.g - other.g),
                                 std::abs(one.b - other.b)}) >= kSeenChange;
        }
    }
    const float share = all == 0 ? 0.f : static_cast<float>(changed) / static_cast<float>(all);
    std::puts(Format("{}: {:.0f}% of its {} pixels stand out", line.arguments[0], share * 100, all).c_str());
    if (share < line.Number(1)) {
        throw Failure(Format("only {:.0f}% of its pixels stand out", share * 100));
    }
}

const bool added = AddVerb("expect marked TARGET SHARE", ExpectMarked);

}  // namespace
