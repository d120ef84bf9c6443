/*
 * Draws the menu's controls as framed boxes with text scaled to fit. Each control reserves its
 * place through NextFramedArea and takes its text style from StyleFor, which starts from the
 * shared _buttonStyle. SetSkin fills that style, so it has to run before the controls for the
 * chosen colours to show.
 */
#include "framework/services/debug/cheat_controls.h"

#include "engine/gui/gui.h"
#include "framework/services/debug/cheat_settings.h"

namespace CheatControls {
namespace {

constexpr float kFontSizePerHeight = 0.66f;

GuiStyle _buttonStyle;

/// The button style with the font size at which `label` fits.
GuiStyle StyleFor(std::string_view label, Vector2 size) {
    const Vector2 pixels = size * kDotsPerInch;
    GuiStyle style = _buttonStyle;
    // The height sets the font first, then a label that is too wide shrinks it in proportion. A 3
    // by 1 inch control is 288 by 96 pixels, giving size 63; a label 400 pixels wide at that size
    // drops to 45.
    style.fontSize = std::max(1.f, std::trunc(kFontSizePerHeight * pixels.y));
    const float width = Gui::Measure(label, style).x;
    if (width > pixels.x) {
        style.fontSize = std::max(1.f, std::trunc(pixels.x * style.fontSize / width));
    }
    return style;
}

/// Takes the next place, fills it with black, and gives what lies one pixel inside.
Rect NextFramedArea(Vector2 size) {
    const Rect area = Gui::Reserve(glm::round(size * kDotsPerInch));
    Gui::Box(area, Color::Black());
    return {area.x + 1, area.y + 1, area.width - 2, area.height - 2};
}

}  // namespace

void SetSkin(const Ref<CheatSkin>& skin) {
    const CheatSkin plain;
    const CheatSkin& colors = skin ? *skin : plain;
    _buttonStyle = GuiStyle::Button();
    _buttonStyle.textColor = colors.textColor;
    _buttonStyle.background = colors.background;
    _buttonStyle.pressedTextColor = colors.pressedTextColor;
    _buttonStyle.pressedBackground = colors.pressedBackground;
}

bool Button(std::string_view label, Vector2 size) {
    return Gui::Button(NextFramedArea(size), label, StyleFor(label, size));
}

void Label(std::string_view label, Vector2 size) {
    Gui::Label(NextFramedArea(size), label, StyleFor(label, size));
}

std::string TextField(const std::string& name, const std::string& text, Vector2 size) {
    return Gui::TextField(NextFramedArea(size), name, text, true, StyleFor("", size));
}

}  // namespace CheatControls
