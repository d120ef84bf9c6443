#pragma once

#include "engine/core/math.h"
#include "engine/data/asset.h"

namespace engine {

class Typeface;

/// A family of the machine's fonts. Characters that it lacks come from others.
class Font : public Asset {
public:
    static void Describe(Type<Font>& type);
    /// The bold sans serif that is used where no font is given.
    static const Ref<Font>& Default();
    /// The same family in its regular weight.
    static const Ref<Font>& Regular();

    /// Null only on a machine with no font at all.
    Typeface* TypefaceFor(char32_t code, bool emphasised);
    /// Such a font has no bolder face for <b>, so its letters are thickened instead.
    bool IsBold() const { return bold; }
    /// Whether `face` is one of its family's own, and not one that stands in for the scripts it lacks.
    bool IsOwnFace(const Typeface* face);

private:
    const std::vector<Typeface*>& Typefaces(bool inBold);

    std::string family = "Noto Sans";
    bool bold = true;
    std::optional<std::vector<Typeface*>> typefaces[2];
};

/// How letters are painted.
class FontMaterial : public Asset {
public:
    static void Describe(Type<FontMaterial>& type);
    static const Ref<FontMaterial>& Default();

    Color faceColor = Color::White();  ///< Multiplies the text's colour.
    float faceDilate = 0;              ///< From -0.5 (hairlines) to 0.5.
    Color outlineColor = Color::Black();
    float outlineWidth = 0;  ///< As a fraction of the font size.
    /// The share of the outline for letters that a stand-in face draws, for a script that the font lacks:
    /// their denser letters fill in under a full one.
    float standInOutline = 1;
};

}  // namespace engine
