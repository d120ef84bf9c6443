#pragma once

#include "framework/core/prelude.h"

class CheatSkin;

/// The controls that the debug menu and its pickers are made of. Sizes are in inches.
namespace CheatControls {

constexpr float kDotsPerInch = 96;

/// Empty gives black on white.
void SetSkin(const Ref<CheatSkin>& skin);

/// A label that is too long is drawn smaller.
bool Button(std::string_view label, Vector2 size);
void Label(std::string_view label, Vector2 size);
/// It takes the keyboard. Returns the new text.
std::string TextField(const std::string& name, const std::string& text, Vector2 size);

}  // namespace CheatControls
