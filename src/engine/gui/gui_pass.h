#pragma once

#include "engine/text/text_layout.h"

namespace engine {

/// The debug GUI's own workings: the library's frame, and the captions, which the engine's text draws so that
/// they have tags, every size and every script. Nothing is set up until something is drawn.
class GuiPass {
public:
    struct Caption {
        TextLayout layout;
        Color color;
        Rect visible;  ///< With y up, like the layout.
        bool reacts = false;
    };

    /// Starts the library's frame, if this pass has not yet. Throws outside `OnDebugGui`.
    static void Begin();
    /// Takes its turn in the drawing after all that the current window has so far.
    static Caption& AddCaption(const Rect& area);
    static std::span<const Caption* const> Captions();
    /// Of the font in which text fields are written.
    static constexpr float kFieldFontHeight = 48;
};

/// Between the GUI's y, which points down, and the screen's.
Rect FlippedOnScreen(const Rect& area);

}  // namespace engine
