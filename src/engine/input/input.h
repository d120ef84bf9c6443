#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

// clang-format off
enum class Key {
    None, Escape, Return, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home, End, Shift, Control, Alt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
};
// clang-format on

/// A finger is the primary button.
enum class PointerButton { Primary, Secondary, Middle };

/// This frame's pointer and keys. Nothing on screen shields or consumes them.
class Input {
public:
    /// In pixels of `Screen::Size` from the bottom left; it may lie outside.
    static Vector2 PointerPosition();
    static bool WentDown(PointerButton button = PointerButton::Primary);
    static bool IsHeld(PointerButton button = PointerButton::Primary);
    static bool WentUp(PointerButton button = PointerButton::Primary);
    /// Notches turned; positive y is away from the player.
    static Vector2 Wheel();

    static bool WentDown(Key key);
    /// Also true for each repeat of a held key.
    static bool WasTyped(Key key);
    static bool IsHeld(Key key);
    static bool WentUp(Key key);
    /// Any key or pointer button.
    static bool AnyWentDown();
    /// UTF-8.
    static const std::string& TypedText();

    /// Whether the pointer was last moved by a finger.
    static bool HasTouch();
    /// While off, a second finger is ignored. While on, it is the secondary button.
    static bool IsMultiTouchEnabled();
    static void SetMultiTouchEnabled(bool value);

    /// Where input enters, from the window or a script. It shows from the next frame on, and at most one
    /// change of a button or key shows per frame, so the quickest tap still has a frame down and a frame up.
    static void FeedPointer(Vector2 position, bool isTouch = false);
    static void FeedButton(PointerButton button, bool down);
    static void FeedWheel(Vector2 notches);
    static void FeedKey(Key key, bool down);
    static void FeedText(std::string text);
};

}  // namespace engine
