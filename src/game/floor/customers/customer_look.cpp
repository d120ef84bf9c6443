/*
 * Reduces a figure to six comparable features and measures how much it resembles others. Of reads
 * them from the renderers of the parts named Body, Hair and Head, and Wearing swaps in what an
 * outfit would change. LikenessTo then sums up SharedFeatures and ReadsAs over a crowd.
 */
#include "game/floor/customers/customer_look.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "framework/core/extensions/transform_extensions.h"
#include "game/characters/character.h"

namespace {

Ref<SkinnedMeshRenderer> Part(const SceneObject& figure, std::string_view name) {
    const Ref<Transform> part = TransformExtensions::FindRecursive(figure.GetTransform(), name);
    return part ? part->FindInChildren<SkinnedMeshRenderer>(Search::All) : nullptr;
}

// Includes the renderer's own property block, so values set for one figure count and not just
// those of the shared material.
engine::Look AsDrawn(const Renderer& renderer) {
    return {*renderer.SharedMaterial(), &renderer.GetPropertyBlock()};
}

}  // namespace

CustomerLook CustomerLook::Of(const SceneObject& figure) {
    CustomerLook look;
    if (const Ref<SkinnedMeshRenderer> body = Part(figure, "Body")) {
        look.build = body->GetMesh();
        look.clothes = AsDrawn(*body).GetTexture(Properties::mainTex);
        look.skin = AsDrawn(*body).GetColor(Properties::skinColor);
    }
    if (const Ref<SkinnedMeshRenderer> hair = Part(figure, "Hair"); hair && hair->IsEnabled()) {
        look.haircut = hair->GetMesh();
        look.hair = AsDrawn(*hair).GetColor(Properties::hairColor);
    }
    if (const Ref<SkinnedMeshRenderer> head = Part(figure, "Head")) {
        look.head = head->GetMesh();
    }
    return look;
}

// Only clothes and skin can change; an outfit without a body material leaves the look as it is.
CustomerLook CustomerLook::Wearing(const CustomerOutfit& outfit) const {
    CustomerLook look = *this;
    if (outfit.bodyMaterial) {
        look.clothes = outfit.bodyMaterial->GetTexture(Properties::mainTex);
        look.skin = outfit.bodyMaterial->GetColor(Properties::skinColor);
    }
    return look;
}

// Each match adds 1, giving 0 to 6. A feature missing from both also matches: two figures without
// hair share the null haircut.
int CustomerLook::SharedFeatures(const CustomerLook& other) const {
    return (build == other.build) + (clothes == other.clothes) + (haircut == other.haircut) +
           (hair == other.hair) + (skin == other.skin) + (head == other.head);
}

// Sharing 2 features with one and 4 with another gives `most` 4 and `total` 6. An empty crowd
// gives all zeros.
CustomerLook::Likeness CustomerLook::LikenessTo(const std::vector<CustomerLook>& others) const {
    Likeness likeness;
    for (const CustomerLook& other : others) {
        const int shared = SharedFeatures(other);
        likeness.readsAs += ReadsAs(other) ? 1 : 0;
        likeness.most = std::max(likeness.most, shared);
        likeness.total += shared;
    }
    return likeness;
}
