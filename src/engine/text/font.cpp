/*
 * Picks the typeface that draws each character, and holds the paint settings for letters. A font
 * builds one list of typefaces per weight when first asked, its own family ahead of the fallbacks,
 * and keeps it. A lookup walks that list in order and turns to Typeface::Covering only when
 * nothing in it has the character.
 */
#include "engine/text/font.h"

#include "engine/data/describe.h"
#include "engine/text/typeface.h"

namespace engine {
namespace {

/// Named, so that texts measure the same whatever else is installed.
constexpr const char* kFallbackFamilies[] = {"Noto Sans", "Noto Sans Hebrew", "Noto Sans Arabic",
                                             "Noto Sans Symbols", "Noto Sans Symbols2"};

}  // namespace

void Font::Describe(Type<Font>& type) {
    type.Field("family", &Font::family);
    type.Field("bold", &Font::bold);
}
REGISTER_TYPE(Font);

const Ref<Font>& Font::Default() {
    static const Ref<Font> font = Assets::Create<Font>();
    return font;
}

const Ref<Font>& Font::Regular() {
    static const Ref<Font> font = [] {
        const Ref<Font> regular = Assets::Create<Font>();
        regular->bold = false;
        return regular;
    }();
    return font;
}

// The optional tells a list not yet built from one that came out empty, so an empty one is not
// looked up again.
const std::vector<Typeface*>& Font::Typefaces(bool inBold) {
    std::optional<std::vector<Typeface*>>& list = typefaces[inBold];
    if (!list) {
        list = {Typeface::OfFamily(family, inBold)};
        for (const char* fallback : kFallbackFamilies) {
            list->push_back(Typeface::OfFamily(fallback, inBold));
        }
        // Families that were not found are dropped, so callers use the entries without a null
        // check.
        std::erase(*list, nullptr);
    }
    return *list;
}

// Looks in both weights, since emphasis makes a regular font draw from its bold list.
bool Font::IsOwnFace(const Typeface* face) {
    for (const bool inBold : {false, true}) {
        if (const std::vector<Typeface*>& list = Typefaces(inBold); !list.empty() && list.front() == face) {
            return true;
        }
    }
    return false;
}

Typeface* Font::TypefaceFor(char32_t code, bool emphasised) {
    const std::vector<Typeface*>& list = Typefaces(bold || emphasised);
    for (Typeface* typeface : list) {
        if (typeface->Has(code)) {
            return typeface;
        }
    }
    Typeface* covering = Typeface::Covering(code, bold || emphasised);
    // When nothing covers the character, the first face still stands in for it. Null is left only
    // if the list is empty too.
    return covering || list.empty() ? covering : list.front();
}

void FontMaterial::Describe(Type<FontMaterial>& type) {
    type.Field("faceColor", &FontMaterial::faceColor);
    type.Field("faceDilate", &FontMaterial::faceDilate);
    type.Field("outlineColor", &FontMaterial::outlineColor);
    type.Field("outlineWidth", &FontMaterial::outlineWidth);
    type.Field("standInOutline", &FontMaterial::standInOutline);
}
REGISTER_TYPE(FontMaterial);

const Ref<FontMaterial>& FontMaterial::Default() {
    static const Ref<FontMaterial> material = Assets::Create<FontMaterial>();
    return material;
}

}  // namespace engine
