/*
 * Gives a sprite the z and sorting order that the projection derives from its anchor's height, and
 * leaves its x and y alone. This happens once at the end of the frame in which it is enabled, and
 * again whenever the projection applies it.
 */
#include "game/characters/space/plane_anchor.h"

#include "engine/data/describe.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/space/plane_proj.h"

void PlaneAnchor::Describe(Type<PlaneAnchor>& type) {
    type.Field("OffsetAnchor", &PlaneAnchor::OffsetAnchor);
}
REGISTER_TYPE(PlaneAnchor);

void PlaneAnchor::OnEnable() {
    StartRoutine(ApplyAtEndOfFrame());
}

Routine PlaneAnchor::ApplyAtEndOfFrame() {
    co_await EndOfFrame();
    if (const Ref<PlaneProj> planeProj = PlaneProj::Instance()) {
        Apply(planeProj);
    } else {
        LogError("No plane proj");
    }
}

void PlaneAnchor::Apply(const Ref<PlaneProj>& planeProj) {
    const float z = planeProj->ScreenToWorld(OffsetAnchor.ScreenPosition()).z;
    // The call fills `_spriteRenderer`, which the next line uses directly. Without a sprite the
    // transform still moves.
    if (SpriteRenderer()) {
        _spriteRenderer->SetSortingOrder(planeProj->GetSortingOrder(z));
    }
    GetTransform()->SetPosition({Vector2(GetTransform()->Position()), z});
}

// Looked up on first use, and again on later calls for as long as none is found.
const Ref<engine::SpriteRenderer>& PlaneAnchor::SpriteRenderer() {
    if (!_spriteRenderer) {
        _spriteRenderer = Find<engine::SpriteRenderer>();
    }
    if (!_spriteRenderer) {
        LogError("No SpriteRendere found on " + Name());
    }
    return _spriteRenderer;
}
