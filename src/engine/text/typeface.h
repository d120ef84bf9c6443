#pragma once

#include <map>
#include <span>

#include "engine/render/atlas.h"

struct FT_FaceRec_;
struct hb_font_t;

namespace engine {

/// One font file, open for the whole run. Lengths are in ems and never hinted, so that a text measures the
/// same at every size.
class Typeface {
public:
    struct ShapedGlyph {
        uint32_t glyph;
        int character;  ///< The first of those that it stands for.
        float advance;
        Vector2 offset;
    };

    struct GlyphImage {
        AtlasSlot slot;
        Rect area;  ///< From the pen; empty for a blank.
    };

    /// Begins to read the list of installed fonts on a thread of its own, so that the first text drawn need
    /// not wait for all of it.
    static void FindInstalledFontsAhead();
    /// Null, with one error logged, if it is not installed.
    static Typeface* OfFamily(const std::string& family, bool bold);
    /// Any installed one that has the character, or null.
    static Typeface* Covering(char32_t code, bool bold);

    const std::string& File() const { return file; }
    bool Has(char32_t code) const;
    /// The glyphs of `text` from `begin` to `end`, from left to right. Valid until the next call.
    std::span<const ShapedGlyph> Shape(std::u32string_view text, int begin, int end, bool rightToLeft) const;
    /// While drawing: the glyph in white, sharp at `pixelsPerEm`, and grown all round by `outline` ems.
    const GlyphImage& Image(uint32_t glyph, float pixelsPerEm, float dilate, float outline);

private:
    /// In steps, so that a text that grows or thins is not rasterised anew every frame.
    struct ImageKey {
        auto operator<=>(const ImageKey&) const = default;

        uint32_t glyph;
        int pixelsPerEm;
        int thickening;  ///< In 64ths of a pixel, like `outline`.
        int outline;
    };

    static Typeface* Open(const std::string& file, int index);
    GlyphImage Rasterise(const ImageKey& key) const;

    std::string file;
    FT_FaceRec_* face = nullptr;
    hb_font_t* shaper = nullptr;
    std::map<ImageKey, GlyphImage> images;
};

}  // namespace engine
