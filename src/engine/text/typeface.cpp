/*
 * Finds installed fonts with fontconfig, shapes text with HarfBuzz and rasterises glyphs with
 * FreeType. One shared state owns the open typefaces, and remembers failed searches as null, so
 * that they are not repeated. `Shape` gives glyph numbers and distances in ems; `Image` takes such
 * a number and returns its picture in the atlas, from a cache when it can. The font list is read
 * on a thread of its own, which a search waits for; the shared state itself has no lock.
 */
#include "engine/text/typeface.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include <thread>

#include "engine/core/log.h"

namespace engine {
namespace {

// FreeType measures outlines in 64ths of a pixel, and `ImageKey` keeps its thickening and outline
// in the same unit.
constexpr int kSubpixels = 64;
/// Small letters lie between pixels, and stay sharper when they are rasterised larger than shown.
constexpr float kOversampling = 1.4f;
constexpr float kOversampledBelow = 48;
constexpr float kLargestRaster = 512;
constexpr float kDilateSteps = 20;
/// The width of a letter's stem, in ems.
constexpr float kRegularStem = 0.085f;
constexpr float kBoldStem = 0.15f;
/// A dilation of -0.5 leaves a fifth of the stem.
constexpr float kStemsPerDilate = 1.6f;

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

// `byFile` owns the typefaces; the other two maps only point to them, or hold null where the
// search failed. `buffer` and `shaped` are used again by every `Shape`.
struct Typefaces {
    Typefaces() { FT_Init_FreeType(&library); }

    FT_Library library = nullptr;
    std::map<std::pair<std::string, int>, std::unique_ptr<Typeface>> byFile;
    std::map<std::pair<std::string, bool>, Typeface*> byFamily;
    std::map<std::pair<char32_t, bool>, Typeface*> byCharacter;
    hb_buffer_t* buffer = hb_buffer_create();
    std::vector<Typeface::ShapedGlyph> shaped;
};

/// The library's list of installed fonts, read once.
class InstalledFonts {
public:
    static InstalledFonts& Get() {
        static InstalledFonts fonts;
        return fonts;
    }

    /// Waits for the list. Only the main thread asks.
    void Wait() {
        // A thread can be joined only once; later calls find it done and go straight on.
        if (reading.joinable()) {
            reading.join();
        }
    }

private:
    InstalledFonts() : reading([] { FcInit(); }) {}
    // The library keeps the list behind offsets, which a leak check takes for lost memory.
    ~InstalledFonts() {
        // `FcFini` must not free the list while the thread still reads it, and destroying a thread
        // that was not joined would end the program.
        Wait();
        FcFini();
    }

    std::thread reading;
};

// Never deleted, so that pointers to typefaces still hold while static objects are destroyed at
// exit.
Typefaces& State() {
    static auto* typefaces = new Typefaces;
    return *typefaces;
}

struct Match {
    std::string family;
    std::string file;
    int index = 0;
};

// The pattern owns the text that it hands out, so it is copied before the pattern goes.
std::string TextOf(const Pattern& pattern, const char* property) {
    FcChar8* text = nullptr;
    const bool found = FcPatternGetString(pattern.get(), property, 0, &text) == FcResultMatch;
    return found ? reinterpret_cast<const char*>(text) : "";
}

/// The installed font nearest to what is asked, which may be far from it.
Match BestMatch(const std::string& family, bool bold, FcCharSet* characters = nullptr) {
    InstalledFonts::Get().Wait();
    const Pattern wanted(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), FC_WEIGHT, FcTypeInteger,
                       bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR, FC_OUTLINE, FcTypeBool, FcTrue, nullptr),
        FcPatternDestroy);
    if (characters) {
        // The pattern takes its own reference, and the caller still has to destroy its set.
        FcPatternAddCharSet(wanted.get(), FC_CHARSET, characters);
    }
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    const Pattern found(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
    if (!found) {
        return {};
    }
    Match match{TextOf(found, FC_FAMILY), TextOf(found, FC_FILE)};
    // One file can hold several faces; the index stays 0 if the pattern names none.
    FcPatternGetInteger(found.get(), FC_INDEX, 0, &match.index);
    return match;
}

Bitmap WhiteBitmap(const FT_Bitmap& coverage, int margin) {
    const Vector2Int size(coverage.width, coverage.rows);
    Bitmap bitmap(size + 2 * margin, {255, 255, 255, 0});
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // FreeType's rows run downwards here and the bitmap's upwards: with 10 rows and a
            // margin of 2, row 0 goes to y = 11. Rows lie `pitch` bytes apart, which can be more
            // than their width.
            bitmap.At(x + margin, size.y - 1 - y + margin).a = coverage.buffer[y * coverage.pitch + x];
        }
    }
    return bitmap;
}

// Reads all four neighbours, so the pixel must not lie on the bitmap's border. A pixel with full
// neighbours is inside the shape, where growing adds nothing.
bool IsOnEdge(const Bitmap& bitmap, int x, int y) {
    auto alpha = [&](int right, int up) { return bitmap.At(x + right, y + up).a; };
    return alpha(0, 0) > 0 && std::min({alpha(-1, 0), alpha(1, 0), alpha(0, -1), alpha(0, 1)}) < 255;
}

void StampDisc(Bitmap& bitmap, Vector2Int center, float radius) {
    const int reach = CeilToInt(radius) - 1;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            uint8_t& alpha = bitmap.At(center.x + x, center.y + y).a;
            if (alpha < 255) {
                // The rim fades over one pixel: with a radius of 2.5, a pixel at distance 2 gets
                // half, 127. Taking the larger value keeps overlapping discs from wearing each
                // other away.
                alpha = std::max(alpha, static_cast<uint8_t>(255 * Clamp01(radius - Length(Vector2(x, y)))));
            }
        }
    }
}

/// The shape grown all round; its margin must be wider than `pixels`. Stroking the contours instead would
/// leave pinholes in the eyes of letters.
Bitmap Grown(const Bitmap& shape, float pixels) {
    Bitmap grown = shape;
    for (int y = 1; y < shape.size.y - 1; ++y) {
        for (int x = 1; x < shape.size.x - 1; ++x) {
            if (IsOnEdge(shape, x, y)) {
                // Edges are looked up in `shape` while `grown` is written, or the stamped pixels
                // would grow in turn. A half covered pixel reaches about half a pixel less far
                // than a full one.
                StampDisc(grown, {x, y}, pixels + shape.At(x, y).ToColor().a);
            }
        }
    }
    return grown;
}

}  // namespace

Typeface* Typeface::Open(const std::string& file, int index) {
    // The entry stays null if reading fails, so a bad file is logged once and later calls return
    // null.
    const auto [entry, isNew] = State().byFile.try_emplace({file, index});
    if (!isNew) {
        return entry->second.get();
    }
    auto typeface = std::make_unique<Typeface>();
    if (FT_New_Face(State().library, file.c_str(), index, &typeface->face) != 0) {
        LogError(Format("{}: cannot read the font", file));
        return nullptr;
    }
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* tables = hb_face_create(blob, index);
    typeface->shaper = hb_font_create(tables);
    // The font keeps a reference to the face, and the face to the blob, so the local ones are
    // given back.
    hb_face_destroy(tables);
    hb_blob_destroy(blob);
    typeface->file = file;
    entry->second = std::move(typeface);
    return entry->second.get();
}

void Typeface::FindInstalledFontsAhead() {
    // The first call starts the reading and does not wait for it.
    InstalledFonts::Get();
}

Typeface* Typeface::OfFamily(const std::string& family, bool bold) {
    const auto [entry, isNew] = State().byFamily.try_emplace({family, bold});
    if (isNew) {
        // Fontconfig offers its nearest font even when the family is missing, so only an equal
        // name counts as found.
        if (const Match match = BestMatch(family, bold); match.family == family) {
            entry->second = Open(match.file, match.index);
        } else {
            LogError(Format("The font '{}' is not installed", family));
            // Marks the other weight as missing too, unless it has been looked up already, so that
            // the error is not logged twice. Inserting into a map leaves `entry` valid.
            State().byFamily.try_emplace({family, !bold});
        }
    }
    return entry->second;
}

Typeface* Typeface::Covering(char32_t code, bool bold) {
    const auto [entry, isNew] = State().byCharacter.try_emplace({code, bold});
    if (isNew) {
        FcCharSet* characters = FcCharSetCreate();
        FcCharSetAddChar(characters, code);
        const Match match = BestMatch("Noto Sans", bold, characters);
        FcCharSetDestroy(characters);
        Typeface* nearest = match.file.empty() ? nullptr : Open(match.file, match.index);
        // The nearest font may still lack the character, so it is asked itself.
        entry->second = nearest && nearest->Has(code) ? nearest : nullptr;
    }
    return entry->second;
}

bool Typeface::Has(char32_t code) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(shaper, code, &glyph);
}

std::span<const Typeface::ShapedGlyph> Typeface::Shape(std::u32string_view text, int begin, int end,
                                                       bool rightToLeft) const {
    // Optional ligatures would make two typed letters appear at once.
    constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0u};
    hb_buffer_t* buffer = State().buffer;
    hb_buffer_clear_contents(buffer);
    // The whole text goes in, with only a part of it to shape: letters at the ends of the part can
    // then join as their neighbours demand, and clusters count from the start of the text.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
                        begin, end - begin);
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // Otherwise the guess below would take the language from the process's locale, and shaping
    // could differ between machines. Of what is set here, it changes nothing.
    hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(shaper, buffer, &kNoLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    // The shaper keeps its default scale of font units, so an advance of 1024 in a face of 2048
    // units becomes 0.5.
    const float em = face->units_per_EM;
    State().shaped.clear();
    for (unsigned i = 0; i < count; ++i) {
        State().shaped.push_back({glyphs[i].codepoint, static_cast<int>(glyphs[i].cluster),
                                  static_cast<float>(places[i].x_advance) / em,
                                  Vector2(places[i].x_offset, places[i].y_offset) / em});
    }
    // A view of the shared list: it holds only until the next `Shape` of any typeface.
    return State().shaped;
}

const Typeface::GlyphImage& Typeface::Image(uint32_t glyph, float pixelsPerEm, float dilate, float outline) {
    // 20 pixels become 28, 40 become 48 rather than 56, and 60 stay 60.
    const float wanted = std::max(pixelsPerEm, std::min(pixelsPerEm * kOversampling, kOversampledBelow));
    const float size = std::ceil(RasterScale(Clamp(wanted, 4.f, kLargestRaster)));
    const float stem = face->style_flags & FT_STYLE_FLAG_BOLD ? kBoldStem : kRegularStem;
    // Rounded to steps of 0.05, so that close values share an image. A dilation of 0.15 in a bold
    // face gives 0.15 * 1.6 * 0.15 = 0.036 em.
    const float thickening =
        std::round(Clamp(dilate, -0.5f, 0.5f) * kDilateSteps) / kDilateSteps * kStemsPerDilate * stem;
    const ImageKey key{glyph, RoundToInt(size), RoundToInt(thickening * size * kSubpixels),
                       RoundToInt(Clamp01(outline) * size * kSubpixels)};
    const auto [entry, isNew] = images.try_emplace(key);
    // A glyph without contours keeps its empty area and is not tried again; one whose slot is no
    // longer valid is rasterised anew.
    if (isNew || (entry->second.area.width > 0 && !entry->second.slot.IsValid())) {
        entry->second = Rasterise(key);
    }
    return entry->second;
}

Typeface::GlyphImage Typeface::Rasterise(const ImageKey& key) const {
    // The face is shared by all sizes, so the size is set before each load. An embedded bitmap
    // would have no outline to thicken.
    if (FT_Set_Pixel_Sizes(face, 0, key.pixelsPerEm) ||
        FT_Load_Glyph(face, key.glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
        face->glyph->outline.n_points == 0) {
        return {};
    }
    FT_Outline_Embolden(&face->glyph->outline, key.thickening);
    // Emboldening adds its width to the right and upwards; going back by half keeps the letter
    // centred. A thickening of 64 then adds half a pixel on each side.
    FT_Outline_Translate(&face->glyph->outline, -key.thickening / 2, -key.thickening / 2);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL)) {
        return {};
    }
    const float outline = static_cast<float>(key.outline) / kSubpixels;
    // One more clear pixel all round, for the filtered edge.
    const int margin = CeilToInt(outline) + 1;
    const Bitmap bitmap = WhiteBitmap(face->glyph->bitmap, margin);
    // `bitmap_top` counts up from the baseline to the top row: with 20, a margin of 1 and a height
    // of 22, the lower edge lies at -1, just the margin below the baseline.
    const Vector2 min(face->glyph->bitmap_left - margin, face->glyph->bitmap_top + margin - bitmap.size.y);
    const auto em = static_cast<float>(key.pixelsPerEm);
    return {AtlasSlot(outline > 0 ? Grown(bitmap, outline) : bitmap),
            Rect::FromCorners(min / em, (min + Vector2(bitmap.size)) / em)};
}

}  // namespace engine
