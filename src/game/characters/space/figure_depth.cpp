#include "game/characters/space/figure_depth.h"

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "game/characters/character.h"
#include "game/characters/space/plane_proj.h"

namespace {

/// How far apart on screen two figures' feet may be for one to cover the other, in world units.
constexpr float kCoverWidth = 1.3f;
constexpr float kCoverHeight = 2.6f;
/// How much nearer than the other figure this one is put, in world units.
constexpr float kMargin = 0.05f;

}  // namespace

bool FigureDepth::MayCover(Vector3 one, Vector3 other) {
    return std::abs(one.x - other.x) < kCoverWidth && std::abs(one.y - other.y) < kCoverHeight;
}

void FigureDepth::Apply(Character& figure, float standsAt, float showOver) {
    if (!PlaneProj::Exists()) {
        return;
    }
    const PlaneProj& projection = *PlaneProj::Instance();
    const float wanted = showOver < standsAt ? standsAt - showOver + kMargin : 0;
    // The model, not the figure, which may be the one that walks.
    const Ref<Animator>& animator = figure.GetAnimator();
    if (!animator) {
        return;
    }
    const Ref<Transform> model = animator->GetTransform();
    // Left alone while it stands at its place, for what else may move the model.
    if (wanted > 0 || std::exchange(shift, wanted) > 0) {
        shift = wanted;
        model->SetPosition({Vector2(model->Position()), standsAt - shift});
    }
    lift = shift > 0 ? projection.GetSortingOrder(showOver) + 1 - projection.GetSortingOrder(standsAt) : 0;
    const int order =
        lift + projection.GetSortingOrder(standsAt) - projection.GetSortingOrder(standsAt - shift);
    if (std::exchange(offset, order) != order) {
        for (const Ref<MeshRenderer>& renderer : model->Owner()->FindAllInChildren<MeshRenderer>()) {
            renderer->SetSortingOrder(order);
        }
    }
}
