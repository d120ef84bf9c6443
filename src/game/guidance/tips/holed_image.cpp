#include "game/guidance/tips/holed_image.h"

#include "engine/data/describe.h"
#include "engine/render/material.h"
#include "engine/tween/look_tweens.h"
#include "engine/ui/image.h"

REGISTER_TYPE(HoledImage);

namespace {

constexpr float kExtraRadius = 100;
constexpr float kShrinkDuration = 0.4f;  // Seconds.

}  // namespace

void HoledImage::OnEnable() {
    const Ref<Image> image = Find<Image>();
    material = Assets::Copy(image->GetMaterial());
    image->SetMaterial(material);
}

void HoledImage::SetHole(Vector2 position, float radius, float softEdge) {
    KillTweens(material);
    material->SetVector("_Hole", {position, radius + kExtraRadius, softEdge});
    TweenMaterialVector(material, "_Hole", {position, radius, softEdge}, kShrinkDuration).Unscaled();
}
