#pragma once

#include <string>

#include "engine/render/bitmap.h"
#include "framework/core/prelude.h"

/// Channels are named 'r', 'g', 'b' and 'a', in lower case only.
namespace ColorExtensions {

Color Alpha(Color color, float alpha);
/// An unknown channel changes nothing.
Color SetChan(Color color, char channel, float value);
/// An unknown channel gives 0.
float GetChan(Color color, char channel);
/// "0xRRGGBB", without the alpha.
std::string ToHex(Color32 color);
std::string ToHex(Color color);

}  // namespace ColorExtensions
