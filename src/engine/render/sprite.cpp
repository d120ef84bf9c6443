/*
 * Imports SVG, PNG and JPEG files as textures or sprites, and does the geometry that places a
 * sprite's part of a texture. `ImportPicture` handles both requests: for a sprite it loads the
 * texture of the same file, then reads pivot, scale and border from attributes of the SVG root.
 * `PixelRect` is the base of the other geometry: local size, alpha lookup and texture region all
 * start from it.
 */
#include "engine/render/sprite.h"

#include <sstream>

#include "engine/data/asset_loader.h"
#include "engine/data/content_check.h"
#include "engine/data/content_files.h"
#include "engine/data/describe.h"

namespace engine {
namespace {

/// The numbers in an attribute of the document's root; `fallback` where there are none.
template <class V>
V SvgAttribute(std::string_view document, const std::string& name, V fallback) {
    // Without an `<svg` tag the root is empty and the fallback is returned.
    const std::string_view fromRoot = document.substr(std::min(document.find("<svg"), document.size()));
    std::string root(fromRoot.substr(0, fromRoot.find('>')));
    std::ranges::replace_if(root, [](char c) { return c == '\n' || c == '\t' || c == ','; }, ' ');
    // The leading space keeps `width` from matching the end of `stroke-width`. Tabs and line
    // breaks became spaces above for the same reason.
    const size_t at = root.find(" " + name + "=");
    if (at != std::string::npos) {
        // The 3 skips the space, the equals sign and the opening quote.
        std::istringstream numbers(root.substr(std::min(at + name.size() + 3, root.size())));
        float number = 0;
        // Stops at the first thing that is not a number; components not reached keep their
        // fallback. A `data-border` of "4" sets only the first of four.
        for (int i = 0; i < V::length() && numbers >> number; ++i) {
            fallback[i] = number;
        }
    }
    return fallback;
}

float SvgNumber(std::string_view document, const std::string& name, float fallback) {
    return SvgAttribute(document, name, Vector2(fallback)).x;
}

Ref<Asset> ImportPicture(const ImportRequest& request) {
    const bool isSvg = request.file.ends_with(".svg");
    const std::string bytes = ContentFiles::Read(request.file).value_or("");
    // A view into `bytes`, which must outlive it. It is empty for other formats, so their sprites
    // get the fallback for each attribute.
    const std::string_view document = isSvg ? bytes : std::string_view();
    if (request.wanted.IsA<Texture>()) {
        if (!isSvg) {
            return Texture::FromBitmap(Bitmap::Decode(bytes));
        }
        const Vector4 viewBox = SvgAttribute(document, "viewBox", Vector4());
        // With no `width` or `height`, a `viewBox` of "0 0 64 32" gives 64 by 32.
        const Vector2 size(SvgNumber(document, "width", viewBox[2]),
                           SvgNumber(document, "height", viewBox[3]));
        // An unreadable file arrives here as empty text and is refused too. The negated comparison
        // also catches NaN.
        if (!(size.x > 0 && size.y > 0) || document.find("</svg>") == std::string_view::npos) {
            throw std::runtime_error("not a whole SVG picture with a size");
        }
        return Texture::FromSvg(bytes, size);
    }
    // The empty rectangle passed below stands for the whole picture.
    const auto texture = AssetLoader::Load(request.file, TypeOf<Texture>()).As<Texture>();
    return Sprite::Create(texture, {}, SvgAttribute(document, "data-pivot", Vector2(0.5f)),
                          SvgNumber(document, "data-pixels-per-unit", Sprite::kUsualPixelsPerUnit),
                          SvgAttribute(document, "data-border", Vector4()));
}

void CheckSprite(Object& object) {
    const auto* sprite = dynamic_cast<Sprite*>(&object);
    // The blank check reads the texture's pixels, so it runs only once a texture is known to
    // exist. It looks at the whole texture, not just the sprite's rectangle.
    if (sprite && (!sprite->GetTexture() || !(sprite->PixelsPerUnit() > 0))) {
        ContentCheck::Report(object, "a sprite needs a texture and a positive pixelsPerUnit");
    } else if (sprite && std::ranges::none_of(sprite->GetTexture()->Pixels().pixels, &Color32::a)) {
        ContentCheck::Report(object, "the picture is blank");
    }
}

// Initialised for its side effect: the importers and the check are registered before `main` or
// when the library loads.
const bool added = Assets::AddImporter(".svg", ImportPicture) && Assets::AddImporter(".png", ImportPicture) &&
                   Assets::AddImporter(".jpg", ImportPicture) &&
                   Assets::AddImporter(".jpeg", ImportPicture) && ContentCheck::AddForEach(CheckSprite);

}  // namespace

void Sprite::Describe(Type<Sprite>& type) {
    type.Field("texture", &Sprite::texture);
    type.Field("rect", &Sprite::rect);
    type.Field("pivot", &Sprite::pivot);
    type.Field("pixelsPerUnit", &Sprite::pixelsPerUnit);
    type.Field("border", &Sprite::border);
}
REGISTER_TYPE(Sprite);

Ref<Sprite> Sprite::Create(Ref<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
                           Vector4 border) {
    const Ref<Sprite> sprite = Assets::Create<Sprite>();
    sprite->texture = std::move(texture);
    sprite->rect = rect;
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->border = border;
    return sprite;
}

Rect Sprite::PixelRect() const {
    // A rectangle without a positive width and height means the whole texture, or one pixel when
    // there is none.
    return rect.width > 0 && rect.height > 0 ? rect
                                             : Rect::FromCorners({}, texture ? texture->Size() : Vector2(1));
}

Rect Sprite::LocalRect() const {
    const Vector2 size = PixelSize() / pixelsPerUnit;
    // The pivot lies at the origin. A 200 by 100 picture at 100 pixels per unit with its pivot at
    // (0.5, 0) spans -1 to 1 across and 0 to 1 up.
    return Rect::FromCorners(-size * pivot, size * (1.f - pivot));
}

float Sprite::AlphaAt(Vector2 uv) const {
    const Bitmap& pixels = texture->Pixels();
    // `uv` runs over the sprite's own rectangle. At 1 it points one pixel past the end, so the
    // clamp below keeps it inside the texture. A texture must be set.
    const Vector2 at = PixelRect().Min() + uv * PixelSize();
    return pixels
               .At(Clamp(FloorToInt(at.x), 0, pixels.size.x - 1),
                   Clamp(FloorToInt(at.y), 0, pixels.size.y - 1))
               .a /
           255.f;
}

TextureRegion Sprite::Region(float scale) const {
    if (!texture) {
        return AtlasSlot::White();
    }
    const TextureRegion whole = texture->Region(scale);
    // Pixels become fractions of the whole region: in a 256 pixel wide texture, a rectangle 32
    // wide from x 64 starts at 0.25 and covers 0.125 of the width.
    return {whole.texture, whole.Map(PixelRect().Min() / texture->Size()),
            whole.size * PixelSize() / texture->Size(), whole.opaque};
}

}  // namespace engine
