#pragma once

#include <cstdint>
#include <string>

#include "framework/core/prelude.h"

/// A colour with eight bits a channel.
struct Color32 {
    /// Each channel is clamped and taken to the nearest step.
    static Color32 From(Color color);

    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
};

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
