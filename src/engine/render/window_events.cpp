/*
 * Empties SDL's event queue and translates each event it knows into a call on `Input` or `Frame`.
 * The window's size is passed to `Screen` before any event is handled, as pointer positions are
 * scaled to `Screen::Size()`. Touch comes in two ways: SDL's imitation of a mouse moves the
 * pointer and presses the primary button, while the finger events only set the secondary one.
 */
#include "engine/render/window_events.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/frame.h"

namespace engine {
namespace {

// The left and right keys of a pair give the same `Key`, and a code found in neither table gives
// `Key::None`.
Key KeyOf(SDL_Keycode code) {
    static const std::map<SDL_Keycode, Key> named = {{SDLK_ESCAPE, Key::Escape},
                                                     {SDLK_AC_BACK, Key::Escape},
                                                     {SDLK_RETURN, Key::Return},
                                                     {SDLK_KP_ENTER, Key::Return},
                                                     {SDLK_BACKSPACE, Key::Backspace},
                                                     {SDLK_DELETE, Key::Delete},
                                                     {SDLK_TAB, Key::Tab},
                                                     {SDLK_SPACE, Key::Space},
                                                     {SDLK_LEFT, Key::Left},
                                                     {SDLK_RIGHT, Key::Right},
                                                     {SDLK_UP, Key::Up},
                                                     {SDLK_DOWN, Key::Down},
                                                     {SDLK_HOME, Key::Home},
                                                     {SDLK_END, Key::End},
                                                     {SDLK_LSHIFT, Key::Shift},
                                                     {SDLK_RSHIFT, Key::Shift},
                                                     {SDLK_LCTRL, Key::Control},
                                                     {SDLK_RCTRL, Key::Control},
                                                     {SDLK_LALT, Key::Alt}};
    // Each run needs its `Key` values to be consecutive and in SDL's order: `SDLK_c` is 2 past
    // `SDLK_a`, so it becomes `Key::A` plus 2.
    constexpr std::tuple<SDL_Keycode, SDL_Keycode, Key> kRuns[] = {
        {SDLK_F1, SDLK_F12, Key::F1}, {SDLK_a, SDLK_z, Key::A}, {SDLK_0, SDLK_9, Key::Digit0}};
    for (const auto& [first, last, key] : kRuns) {
        if (code >= first && code <= last) {
            return static_cast<Key>(static_cast<int>(key) + code - first);
        }
    }
    return named.contains(code) ? named.at(code) : Key::None;
}

void FeedPointerAt(SDL_Window& window, int x, int y, Uint32 device) {
    Vector2Int points;
    SDL_GetWindowSize(&window, &points.x, &points.y);
    // SDL counts down from the top in window units, and the result counts up from the bottom in
    // screen pixels. The half aims at the middle of a unit: in a window of 800 by 600 on a screen
    // of 1600 by 1200, the top left (0, 0) becomes (1, 1199). The `max` avoids dividing by zero.
    const Vector2 fraction = (Vector2(x, points.y - 1 - y) + 0.5f) / Vector2(glm::max(points, 1));
    Input::FeedPointer(fraction * Vector2(Screen::Size()), device == SDL_TOUCH_MOUSEID);
}

void OnButton(SDL_Window& window, const SDL_MouseButtonEvent& event) {
    // SDL numbers left, middle and right 1 to 3, so the side buttons are ignored.
    if (event.button <= SDL_BUTTON_RIGHT) {
        // The position goes first, so that the press or release happens where the event says and
        // not where the pointer last was.
        FeedPointerAt(window, event.x, event.y, event.which);
        Input::FeedButton(event.button == SDL_BUTTON_LEFT    ? PointerButton::Primary
                          : event.button == SDL_BUTTON_RIGHT ? PointerButton::Secondary
                                                             : PointerButton::Middle,
                          event.state == SDL_PRESSED);
    }
}

// The first finger arrives as the mouse.
void OnFinger(const SDL_TouchFingerEvent& event) {
    // The count is of fingers down now, not when the event was queued. A second finger holds the
    // button, and lifting back to one releases it. With multi-touch off it is released every time.
    const bool second = SDL_GetNumTouchFingers(event.touchId) > 1 && Input::IsMultiTouchEnabled();
    Input::FeedButton(PointerButton::Secondary, second);
}

void OnWindowEvent(SDL_Window& window, const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        Frame::NotifyFocus(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
    } else if (event.event == SDL_WINDOWEVENT_MINIMIZED || event.event == SDL_WINDOWEVENT_RESTORED) {
        static bool paused = false;
        // SDL also reports a restore when a maximized window returns to its normal size. Asking
        // for the window's real state, and comparing it with what was last told, keeps that from
        // giving a false notice.
        const bool minimized = (SDL_GetWindowFlags(&window) & SDL_WINDOW_MINIMIZED) != 0;
        if (std::exchange(paused, minimized) != minimized) {
            Frame::NotifyPause(minimized);
        }
    }
}

}  // namespace

void PumpWindowEvents(SDL_Window& window) {
    // Brings in the system's news first, so that the size read next is up to date.
    SDL_PumpEvents();
    Vector2Int pixels;
    SDL_GL_GetDrawableSize(&window, &pixels.x, &pixels.y);
    Screen::SetWindowSize(pixels);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT:
                // Only sets a flag: the events still queued are handled before the caller sees it.
                Frame::RequestQuit();
                break;
            case SDL_WINDOWEVENT:
                OnWindowEvent(window, event.window);
                break;
            case SDL_MOUSEMOTION:
                FeedPointerAt(window, event.motion.x, event.motion.y, event.motion.which);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                OnButton(window, event.button);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
                OnFinger(event.tfinger);
                break;
            case SDL_MOUSEWHEEL:
                Input::FeedWheel({event.wheel.preciseX, event.wheel.preciseY});
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // The repeats of a held key arrive as further `SDL_KEYDOWN` events, and are passed
                // on too.
                Input::FeedKey(KeyOf(event.key.keysym.sym), event.type == SDL_KEYDOWN);
                break;
            case SDL_TEXTINPUT:
                // The text lies inside `event`, which the next poll overwrites.
                Input::FeedText(event.text.text);
                break;
            default:
                break;
        }
    }
}

}  // namespace engine
