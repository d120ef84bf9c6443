/*
 * Queues input events and turns them, frame by frame, into a state that holds still while the
 * frame reads it. The Feed methods only append; ReadQueue, run in the input phase, clears what
 * belongs to a single frame and applies events until Apply refuses one, which then waits with all
 * those behind it. The queries read the shared input struct and leave it unchanged. Because the
 * order is kept, a quick burst of events may spread over several frames.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <bitset>
#include <deque>

#include "engine/data/describe.h"
#include "engine/scene/frame.h"

namespace engine {
namespace {

// Keys and pointer buttons share one numbering.
constexpr int kKeyCount = static_cast<int>(Key::Digit9) + 1;
// Keys take 0 to 63 and the three buttons 64 to 66, which makes 67. Digit9 must stay the last key,
// or those after it would be clamped onto it.
constexpr int kSwitchCount = kKeyCount + 3;

// The clamp keeps a value outside the enum from indexing beyond the bitsets, which do not check:
// 200 would count as Digit9.
int SwitchOf(Key key) {
    return Clamp(static_cast<int>(key), 0, kKeyCount - 1);
}

int SwitchOf(PointerButton button) {
    return kKeyCount + static_cast<int>(button);
}

// Each kind uses its own fields: Pointer has the position in vector and touch in flag, Wheel the
// notches in vector, Switch a number from SwitchOf and down in flag, Text only the text.
struct Event {
    enum class Kind { Pointer, Wheel, Switch, Text };

    Kind kind;
    Vector2 vector;
    int number = 0;
    bool flag = false;
    std::string text;
};

struct {
    std::deque<Event> queue;
    // held lasts from frame to frame. The other three are emptied by ReadQueue and tell of one
    // frame alone.
    std::bitset<kSwitchCount> held, wentDown, wentUp, typed;
    // Outside the screen until the first pointer event is applied.
    Vector2 position{-1};
    Vector2 wheel;
    std::string text;
    bool isTouch = false;
    bool multiTouch = true;
} input;

bool PointerChanged() {
    // Shifting out the 64 key bits leaves just the buttons.
    return ((input.wentDown | input.wentUp) >> kKeyCount).any();
}

/// A frame's keys are read in no order, so nothing more is typed in one that moves the caret or erases.
bool TextWasEdited() {
    constexpr Key kEditingKeys[] = {Key::Backspace, Key::Delete, Key::Left, Key::Right, Key::Home, Key::End};
    return std::ranges::any_of(kEditingKeys, [](Key key) { return input.typed[SwitchOf(key)]; });
}

/// False if the event must wait for the next frame.
bool Apply(const Event& event) {
    switch (event.kind) {
        case Event::Kind::Pointer:
            // A press or release is seen where it happened.
            if (PointerChanged()) {
                return false;
            }
            input.position = event.vector;
            input.isTouch = event.flag;
            return true;
        case Event::Kind::Wheel:
            // Added up, since several events may fall in one frame: notches of 1 and 2 are read as
            // 3.
            input.wheel += event.vector;
            return true;
        case Event::Kind::Text:
            if (TextWasEdited()) {
                return false;
            }
            input.text += event.text;
            return true;
        case Event::Kind::Switch:
            // Once pressed, repeated or released, a switch takes no further change this frame.
            // Down and up fed together are therefore seen as wentDown in one frame and wentUp in
            // the next.
            if (input.typed[event.number] || input.wentUp[event.number] || (event.flag && TextWasEdited())) {
                return false;
            }
            // A down event for a switch already held is a repeat, which sets typed but not
            // wentDown. An up event for one not held leaves wentUp clear. held must be written
            // last, as both tests need its old value.
            input.wentDown[event.number] = event.flag && !input.held[event.number];
            input.wentUp[event.number] = !event.flag && input.held[event.number];
            input.typed[event.number] = event.flag;
            input.held[event.number] = event.flag;
            return true;
    }
    return true;
}

void ReadQueue() {
    input.wentDown = input.wentUp = input.typed = {};
    input.wheel = {};
    input.text.clear();
    // With the sets just cleared, nothing in Apply can refuse the first event, so each frame makes
    // progress and the queue cannot get stuck. Skipping a refused event instead of stopping would
    // let later ones overtake it.
    while (!input.queue.empty() && Apply(input.queue.front())) {
        input.queue.pop_front();
    }
}

const bool added = Frame::AddSystem(Phase::Input, 0, ReadQueue);

}  // namespace

REGISTER_ENUM(Key, None, Escape, Return, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home, End,
              Shift, Control, Alt, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, A, B, C, D, E, F, G, H,
              I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Digit0, Digit1, Digit2, Digit3, Digit4,
              Digit5, Digit6, Digit7, Digit8, Digit9);
REGISTER_ENUM(PointerButton, Primary, Secondary, Middle);

Vector2 Input::PointerPosition() {
    return input.position;
}

bool Input::WentDown(PointerButton button) {
    return input.wentDown[SwitchOf(button)];
}

bool Input::IsHeld(PointerButton button) {
    return input.held[SwitchOf(button)];
}

bool Input::WentUp(PointerButton button) {
    return input.wentUp[SwitchOf(button)];
}

Vector2 Input::Wheel() {
    return input.wheel;
}

bool Input::WentDown(Key key) {
    return input.wentDown[SwitchOf(key)];
}

bool Input::WasTyped(Key key) {
    return input.typed[SwitchOf(key)];
}

bool Input::IsHeld(Key key) {
    return input.held[SwitchOf(key)];
}

bool Input::WentUp(Key key) {
    return input.wentUp[SwitchOf(key)];
}

bool Input::AnyWentDown() {
    return input.wentDown.any();
}

// The reference stays valid, but ReadQueue replaces the text behind it, so copy it to keep it
// beyond the frame.
const std::string& Input::TypedText() {
    return input.text;
}

bool Input::HasTouch() {
    return input.isTouch;
}

bool Input::IsMultiTouchEnabled() {
    return input.multiTouch;
}

void Input::SetMultiTouchEnabled(bool value) {
    input.multiTouch = value;
}

void Input::FeedPointer(Vector2 position, bool isTouch) {
    input.queue.push_back({.kind = Event::Kind::Pointer, .vector = position, .flag = isTouch});
}

void Input::FeedButton(PointerButton button, bool down) {
    input.queue.push_back({.kind = Event::Kind::Switch, .number = SwitchOf(button), .flag = down});
}

void Input::FeedWheel(Vector2 notches) {
    input.queue.push_back({.kind = Event::Kind::Wheel, .vector = notches});
}

void Input::FeedKey(Key key, bool down) {
    // None would otherwise count in AnyWentDown like a real key.
    if (key != Key::None) {
        input.queue.push_back({.kind = Event::Kind::Switch, .number = SwitchOf(key), .flag = down});
    }
}

void Input::FeedText(std::string text) {
    input.queue.push_back({.kind = Event::Kind::Text, .text = std::move(text)});
}

}  // namespace engine
