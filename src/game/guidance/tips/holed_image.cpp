/*
 * Gives the image its own copy of its material and writes the hole's place, radius and soft edge
 * into it, with an extra radius that a tween runs down to zero.
 */
#include "game/guidance/tips/holed_image.h"

#include "engine/data/describe.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"

REGISTER_TYPE(HoledImage);

namespace {

constexpr float kExtraRadius = 100;
constexpr float kShrinkDuration = 0.4f;  // Seconds.

}  // namespace

void HoledImage::OnEnable() {
    const Ref<Image> image = Find<Image>();
    // A copy, so that the hole does not show on other images sharing the material.
    material = Assets::Copy(image->GetMaterial());
    image->SetMaterial(material);
}

void HoledImage::SetHole(Vector2 at, float wanted, float edge) {
    shrink.Kill();
    MoveHole(at, wanted, edge);
    // The tween starts from this value: a radius of 60 is drawn as 160 and shrinks to 60.
    SetExtra(kExtraRadius);
    shrink =
        TweenValue(Ref<HoledImage>(this), &HoledImage::Extra, &HoledImage::SetExtra, 0.f, kShrinkDuration)
            .Unscaled();
}

void HoledImage::MoveHole(Vector2 at, float wanted, float edge) {
    position = at;
    radius = wanted;
    softEdge = edge;
    Show();
}

void HoledImage::SetExtra(float value) {
    extra = value;
    Show();
}

void HoledImage::Show() const {
    if (material) {
        material->SetVector("_Hole", {position, radius + extra, softEdge});
    }
}
