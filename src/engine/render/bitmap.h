#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Color32 {
    static Color32 From(Color color);
    Color ToColor() const { return Color{float(r), float(g), float(b), float(a)} * (1.f / 255); }
    bool operator==(const Color32&) const = default;

    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
};

/// Pixels in memory, not premultiplied, with the bottom row first.
struct Bitmap {
    Bitmap() = default;
    explicit Bitmap(Vector2Int size, Color32 fill = {}) : size(size), pixels(size_t(size.x) * size.y, fill) {}

    /// From the bytes of a PNG or JPEG file. Throws if they are neither.
    static Bitmap Decode(std::string_view bytes);
    /// Draws an SVG document so that it fits `size`. Throws if it is none.
    static Bitmap FromSvg(std::string_view document, Vector2Int size);
    std::string EncodePng() const;
    /// Replaces the file. Throws, and leaves no part of a file behind, if it cannot be written.
    void SavePng(const std::string& path) const;

    Color32& At(int x, int y) { return pixels[size_t(y) * size.x + x]; }
    Color32 At(int x, int y) const { return pixels[size_t(y) * size.x + x]; }

    Vector2Int size;
    std::vector<Color32> pixels;
};

}  // namespace engine
