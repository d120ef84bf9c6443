#include "framework/core/extensions/color_extensions.h"

namespace {

uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(RoundToInt(Clamp01(channel) * 255));
}

float* FindChannel(Color& color, char channel) {
    switch (channel) {
        case 'r':
            return &color.r;
        case 'g':
            return &color.g;
        case 'b':
            return &color.b;
        case 'a':
            return &color.a;
        default:
            return nullptr;
    }
}

}  // namespace

Color32 Color32::From(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

namespace ColorExtensions {

Color Alpha(Color color, float alpha) {
    return color.WithAlpha(alpha);
}

Color SetChan(Color color, char channel, float value) {
    if (float* found = FindChannel(color, channel)) {
        *found = value;
    }
    return color;
}

float GetChan(Color color, char channel) {
    const float* found = FindChannel(color, channel);
    return found ? *found : 0;
}

std::string ToHex(Color32 color) {
    return Format("0x{:02X}{:02X}{:02X}", color.r, color.g, color.b);
}

std::string ToHex(Color color) {
    return ToHex(Color32::From(color));
}

}  // namespace ColorExtensions
