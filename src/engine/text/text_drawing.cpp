/*
 * Draws a placed text as textured quads: one for each visible glyph that has an image, and a bar
 * under an underlined one. `Draw` runs the glyph loop once for the outlines, if the material has
 * them, and once more for the faces on top. What one run needs travels in a `Pass`. Images come
 * from the glyph's typeface at its size on screen, with areas in ems that `Corners` turns into
 * places in the world.
 */
#include "engine/render/painter.h"
#include "engine/text/text_layout.h"
#include "engine/text/typeface.h"

namespace engine {
namespace {

// Sideways shift for each unit of height: a corner 0.5 em above the baseline moves 0.1 em to the
// right, one below it to the left.
constexpr float kItalicSlant = 0.2f;
/// What <b> adds in a font that is bold already.
constexpr float kBoldDilate = 0.15f;
/// In ems.
constexpr float kUnderlineTop = -0.09f;
constexpr float kUnderlineThickness = 0.07f;

/// `area` is in ems from `pen`.
std::array<Vector3, 4> Corners(const Matrix4& world, Vector2 pen, const Rect& area, float size, float slant) {
    auto corner = [&](float x, float y) {
        return MultiplyPoint(world, {pen + Vector2(x + y * slant, y) * size, 0});
    };
    const Vector2 max = area.Max();
    return {corner(area.x, area.y), corner(area.x, max.y), corner(max.x, max.y), corner(max.x, area.y)};
}

}  // namespace

/// All the outlines, or all the faces: no outline may cover a neighbouring letter.
struct TextLayout::Pass {
    // The outline takes its alpha from the face, so that both fade together, and a tag's colour
    // still fades with the whole text.
    Color32 ColorOf(const CharacterStyle& style) const {
        const Color own = style.color ? style.color->WithAlpha(style.color->a * color.a) : color;
        const Color face = own * material.faceColor;
        return Premultiplied(outline > 0 ? material.outlineColor * Color::White().WithAlpha(face.a) : face);
    }

    Painter& painter;
    const Matrix4& world;
    Color color;
    const FontMaterial& material;
    int visibleCharacters;
    float outline;
};

void TextLayout::Draw(Painter& painter, const Matrix4& world, Color color, const FontMaterial& material,
                      int visibleCharacters) const {
    // After `SetText`, `places` may still hold the old text's characters; an empty `placedIn`
    // tells so. The negated test also stops a NaN alpha.
    if (!placedIn || !(color.a > 0)) {
        return;
    }
    if (material.outlineWidth > 0) {
        DrawPass({painter, world, color, material, visibleCharacters, material.outlineWidth});
    }
    DrawPass({painter, world, color, material, visibleCharacters, 0});
}

void TextLayout::DrawPass(const Pass& pass) const {
    const float pixelsPerUnit = pass.painter.PixelsPerUnit(pass.world);
    const float boldDilate = !format.font || format.font->IsBold() ? kBoldDilate : 0;
    Font& font = *(format.font ? format.font : Font::Default());
    for (const ShapedText::Glyph& glyph : shaped.glyphs) {
        const CharacterStyle& style = shaped.styles[glyph.character];
        const CharacterPlace& place = places[glyph.character];
        const float size = style.size * scale;
        if (glyph.character >= pass.visibleCharacters || !(size * pixelsPerUnit > 0)) {
            continue;
        }
        const Vector2 pen(place.area.x, place.baseline);
        const Color32 color = pass.ColorOf(style);
        const float dilate = pass.material.faceDilate + (style.bold ? boldDilate : 0);
        const float outline = pass.outline > 0 && !font.IsOwnFace(glyph.typeface)
                                  ? pass.outline * pass.material.standInOutline
                                  : pass.outline;
        const Typeface::GlyphImage& image =
            glyph.typeface->Image(glyph.glyph, size * pixelsPerUnit, dilate, outline);
        // A space has no image, but its underline below is still drawn, so that the bar runs on
        // between words.
        if (image.area.width > 0) {
            const float slant = style.italic ? kItalicSlant : 0;
            pass.painter.DrawQuad(Corners(pass.world, pen + glyph.offset * scale, image.area, size, slant),
                                  image.slot.Region(), color);
        }
        if (style.underline && place.area.width > 0) {
            // In ems, as `Corners` multiplies by `size` again: a character 18 wide at size 36 gets
            // a bar of 0.5. An outline of 0.05 grows its height from -0.16..-0.09 to -0.21..-0.04.
            const Rect bar = Rect::FromCorners(Vector2(0, kUnderlineTop - kUnderlineThickness) - outline,
                                               Vector2(place.area.width / size, kUnderlineTop) + outline);
            pass.painter.DrawQuad(Corners(pass.world, pen, bar, size, 0), AtlasSlot::White(), color);
        }
    }
}

}  // namespace engine
