// A finger on a touch screen, where the other input lines play a mouse: what a finger covers differs.
#include "engine/input/input.h"
#include "session.h"
#include "targets.h"

using namespace engine;

namespace {

/// A finger lands where it presses, in the same frame.
void FingerDown(Session& session, const Line& line) {
    session.ForgetRecentEvents();
    Input::FeedPointer(Locate(line.arguments[0]), true);
    Input::FeedButton(PointerButton::Primary, true);
    session.RunFrames();
}

void FingerMove(Session& session, const Line& line) {
    const Vector2 from = Input::PointerPosition();
    const Vector2 to = Locate(line.arguments[0]);
    const int frames = std::max(1, RoundToInt(line.Number(1) / Session::kFrameSeconds));
    for (int frame = 1; frame <= frames; ++frame) {
        Input::FeedPointer(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)), true);
        session.RunFrames();
    }
}

void FingerUp(Session& session, const Line&) {
    Input::FeedButton(PointerButton::Primary, false);
    session.RunFrames();
}

const bool added = AddVerb("finger down TARGET", FingerDown) &&
                   AddVerb("finger move TARGET [SECONDS]", FingerMove) && AddVerb("finger up", FingerUp);

}  // namespace
