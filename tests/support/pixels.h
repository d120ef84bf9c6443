#pragma once

#include <string>

#include "engine/render/bitmap.h"

namespace engine {

/// The pixel's nearest primary or secondary colour, as a letter of "kbgcrmyw".
inline char ColorLetter(Color32 pixel) {
    return "kbgcrmyw"[(pixel.r > 127) * 4 + (pixel.g > 127) * 2 + (pixel.b > 127)];
}

/// The letters of `count` pixels spread evenly along the row at `height`, a fraction from the bottom.
inline std::string ColorRow(const Bitmap& picture, int count, float height = 0.5f) {
    std::string row;
    for (int i = 0; i < count; ++i) {
        row += ColorLetter(
            picture.At(picture.size.x * (2 * i + 1) / (2 * count), TruncateToInt(picture.size.y * height)));
    }
    return row;
}

}  // namespace engine
