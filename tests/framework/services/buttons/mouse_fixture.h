/*
 * Feeds mouse input to tests. The pointer arrives in one frame and the button changes in the next,
 * so a press finds it in place.
 */
#pragma once

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "support/engine_test.h"

/// A screen of 1000 x 1000 pixels with a mouse. Each step takes a frame.
class MouseTest : public engine::EngineTest {
protected:
    MouseTest() { engine::Screen::SetWindowSize({1000, 1000}); }

    static void MoveTo(engine::Vector2 point) {
        engine::Input::FeedPointer(point);
        RunFrames();
    }

    static void PressAt(engine::Vector2 point) {
        MoveTo(point);
        engine::Input::FeedButton(engine::PointerButton::Primary, true);
        RunFrames();
    }

    // The button is still down during the move, so this can also end a drag.
    static void ReleaseAt(engine::Vector2 point) {
        MoveTo(point);
        engine::Input::FeedButton(engine::PointerButton::Primary, false);
        RunFrames();
    }
};
