/*
 * Feeds pointer, button, key and text input to the game and runs frames after it, so that the game
 * gets to act on each state; it also checks and lists what is on screen. A tap is a press and a
 * release, and a press first goes through the pointer's move. The script lines that feed input are
 * wrapped so that earlier events are forgotten first, while those that only look leave the events
 * alone.
 */
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/text/text_block.h"
#include "engine/ui/canvas.h"
#include "pointer.h"
#include "session.h"
#include "targets.h"

using namespace engine;

void PressAt(Session& session, Vector2 point) {
    // A mouse arrives before it is pressed.
    MoveTo(session, point, 0);
    // The button stays down until a release, so moves in between drag.
    Input::FeedButton(PointerButton::Primary, true);
    session.RunFrames();
}

void MoveTo(Session& session, Vector2 point, float seconds) {
    const Vector2 from = Input::PointerPosition();
    // At least one frame, so zero seconds still moves the pointer, in a single jump. Over four
    // frames it stands at 0.25, 0.5, 0.75 and 1 of the way, ending on the point itself.
    const int frames = std::max(1, RoundToInt(seconds / Session::kFrameSeconds));
    for (int frame = 1; frame <= frames; ++frame) {
        Input::FeedPointer(Lerp(from, point, static_cast<float>(frame) / static_cast<float>(frames)));
        session.RunFrames();
    }
}

void Release(Session& session) {
    Input::FeedButton(PointerButton::Primary, false);
    session.RunFrames();
}

void TapAt(Session& session, Vector2 point) {
    PressAt(session, point);
    Release(session);
}

namespace {

// The action is a template argument, so each wrapped line is still a plain function that can be
// registered as a verb. Forgetting comes before the act, or it would drop the events the act
// causes.
template <Verb kAct>
void InputLine(Session& session, const Line& line) {
    session.ForgetRecentEvents();
    kAct(session, line);
}

void TapLine(Session& session, const Line& line) {
    TapAt(session, Locate(line.arguments[0]));
}

/// A finger lands where it presses, in the same frame, and lifts in the next.
void TouchLine(Session& session, const Line& line) {
    Input::FeedPointer(Locate(line.arguments[0]));
    Input::FeedButton(PointerButton::Primary, true);
    session.RunFrames();
    Release(session);
}

void PressLine(Session& session, const Line& line) {
    PressAt(session, Locate(line.arguments[0]));
}

void MoveLine(Session& session, const Line& line) {
    MoveTo(session, Locate(line.arguments[0]), line.Number(1));
}

void ReleaseLine(Session& session, const Line&) {
    Release(session);
}

void KeyLine(Session& session, const Line& line) {
    const auto& keys = TypeOf<Key>().Enumerators();
    // The name must match an enumerator of the key type exactly.
    const auto key = std::ranges::find(keys, line.arguments[0], &TypeInfo::Enumerator::name);
    if (key == keys.end()) {
        throw BadLine(Format("unknown key '{}'", line.arguments[0]));
    }
    // Down and up each get a frame of their own.
    for (bool down : {true, false}) {
        Input::FeedKey(static_cast<Key>(key->value), down);
        session.RunFrames();
    }
}

void TypeLine(Session& session, const Line& line) {
    Input::FeedText(line.arguments[0]);
    session.RunFrames();
}

/// The texts that can be seen on and below an object.
std::vector<Ref<Component>> TextsUnder(const SceneObject& object) {
    std::vector<Ref<Component>> texts =
        object.FindComponents(TypeOf<TextBlock>(), SceneElement::Reach::Children);
    std::erase_if(texts, [](const Ref<Component>& text) { return !text->IsEnabled() || !IsShown(*text); });
    return texts;
}

// Passes at the first text that matches in full, without running a frame. Line breaks count as
// spaces, so "Two\nwords" matches "Two words"; the texts that differ are gathered for the failure.
void ExpectText(Session&, const Line& line) {
    std::string shown;
    for (const Ref<SceneObject>& object : VisibleObjects(line.arguments[0])) {
        for (const Ref<Component>& source : TextsUnder(*object)) {
            std::string text = source.As<TextBlock>()->ShownText();
            std::ranges::replace(text, '\n', ' ');
            if (text == line.arguments[1]) {
                return;
            }
            shown += Format(" '{}'", text);
        }
    }
    throw Failure(shown.empty() ? "no such text is on screen" : "it shows" + shown);
}

void List(Session&, const Line&) {
    auto print = [](std::string_view kind, Vector2 point, const std::string& what) {
        std::puts(
            Format("{} {:.0f},{:.0f} {}", kind, point.x, static_cast<float>(Screen::Height()) - point.y, what)
                .c_str());
    };
    for (const Tappable& tappable : AllTappables()) {
        print("tap ", tappable.point, tappable.name);
    }
    for (const Ref<Component>& source : FindAllOfType(TypeOf<TextBlock>())) {
        const std::string text = source.As<TextBlock>()->ShownText();
        if (source->IsEnabled() && IsShown(*source) && !text.empty()) {
            // A text whose object has no screen point is still listed, with the zero point in its
            // place.
            print("text", ScreenPointOf(*source->Owner()).value_or(Vector2()),
                  Format("{} \"{}\"", source->DebugPath(), text));
        }
    }
}

// Joined by &&, so a verb is added only if those before it were.
const bool added =
    AddVerb("tap TARGET", InputLine<TapLine>) && AddVerb("touch TARGET", InputLine<TouchLine>) &&
    AddVerb("press TARGET", InputLine<PressLine>) && AddVerb("move TARGET [SECONDS]", InputLine<MoveLine>) &&
    AddVerb("release", InputLine<ReleaseLine>) && AddVerb("key NAME", InputLine<KeyLine>) &&
    AddVerb("type TEXT", InputLine<TypeLine>) && AddVerb("expect text TARGET TEXT", ExpectText) &&
    AddVerb("list", List);

}  // namespace
