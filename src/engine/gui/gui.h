#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/text_anchor.h"

namespace engine {

/// How a control of the debug GUI looks. Captions are rich text.
struct GuiStyle {
    /// Centred, on a dark ground.
    static GuiStyle Button();

    float fontSize = 14;
    Color textColor = Color::White();
    Color background = Color::Clear();
    Color pressedTextColor = Color::White();
    Color pressedBackground = Color::Black();
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
};

/// The immediate-mode debug GUI, for use in `Component::OnDebugGui`: one pass a frame, with or without a
/// window and at any time scale, drawn over everything. Lengths are pixels from the top left, y down. It
/// shields nothing from the pointer, and keys are read from `Input`.
///
///     Gui::Column column;
///     if (Gui::Button(Gui::Reserve({200, 40}), "Restart")) { ... }
class Gui {
public:
    static void Box(const Rect& area, Color color);
    static void Label(const Rect& area, std::string_view text, const GuiStyle& style = {});
    /// True in the frame in which a press on it is released on it.
    static bool Button(const Rect& area, std::string_view caption,
                       const GuiStyle& style = GuiStyle::Button());
    /// These three return the new value.
    static bool Toggle(const Rect& area, bool value, std::string_view caption, const GuiStyle& style = {});
    static float Slider(const Rect& area, float value, float left, float right);
    /// With `focused` it takes the keyboard, and keeps it after Return.
    static std::string TextField(const Rect& area, const std::string& name, std::string text, bool focused,
                                 const GuiStyle& style = GuiStyle::Button());

    /// The size of the text alone, wrapped at `width` if the style wraps. It may be called at any time.
    static Vector2 Measure(std::string_view text, const GuiStyle& style = {}, float width = INFINITY);
    /// The next free place in the innermost row or column; outside any, down from the top left.
    static Rect Reserve(Vector2 size);

    /// Each of the following holds for as long as it lives.
    struct Scope {
        Scope() = default;
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    struct Row : Scope {
        Row();
        ~Row();
    };

    struct Column : Scope {
        Column();
        ~Column();
    };

    /// A column at the next free place, which scrolls when what is reserved in it is larger. `position` tells
    /// views apart by its address, and is set to how far this one has scrolled.
    struct ScrollView : Scope {
        ScrollView(Vector2 size, Vector2& position, float barThickness = 16);
        ~ScrollView();
    };

    /// Moves everything.
    struct Offset : Scope {
        explicit Offset(Vector2 pixels);
        ~Offset();
    };

    /// Multiplies every colour.
    struct Tint : Scope {
        explicit Tint(Color color);
        ~Tint();
    };

    /// Something with a caption that the last pass showed.
    struct Widget {
        std::string caption;  ///< Without its tags.
        Vector2 center;       ///< Of the part in view, as `Input` counts: from the bottom left.
        bool reacts = false;
    };

    static std::vector<Widget> Widgets();
};

}  // namespace engine
