#include "framework/core/extensions/color_extensions.h"

namespace {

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
