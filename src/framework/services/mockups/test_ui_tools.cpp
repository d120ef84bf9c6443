/*
 * Places debug controls by a shared cursor that moves right with each control and down with
 * NewLine. BeginUI has to come first in each pass, or the controls would continue from where the
 * last pass ended.
 */
#include "framework/services/mockups/test_ui_tools.h"

#include "engine/gui/gui.h"

namespace {

constexpr int kMargin = 10;
constexpr int kSliderTopMargin = 15;

}  // namespace

void TestUITools::BeginUI() {
    x = 0;
    y = 0;
}

bool TestUITools::DisplayButton(int width, int height, std::string_view title) {
    return Gui::Button(TakePlace(width, height, kMargin), title);
}

bool TestUITools::DisplayToggle(int width, int height, bool value, std::string_view title) {
    return Gui::Toggle(TakePlace(width, height, kMargin), value, title);
}

void TestUITools::DisplayLabel(int width, int height, std::string_view text) {
    Gui::Label(TakePlace(width, height, kMargin), text);
}

float TestUITools::DisplayHorizontalSlider(int width, int height, float value, float left, float right) {
    return Gui::Slider(TakePlace(width, height, kSliderTopMargin), value, left, right);
}

void TestUITools::NewLine(int lineHeight) {
    x = 0;
    // Heights of controls are not tracked, so the caller must give a line height that clears the
    // tallest one and its margin.
    y += lineHeight;
}

// The margin lies on both sides of a control. From x = 0 a width of 100 takes 10 to 110 and moves
// x to 120, so the next control begins at 130.
Rect TestUITools::TakePlace(int width, int height, int topMargin) {
    const Vector2 corner(x + kMargin, y + topMargin);
    x += width + 2 * kMargin;
    return Rect::FromCorners(corner, corner + Vector2(width, height));
}
