/*
 * Keeps a list of the enabled components, from which AllInTheRoom works out their bounds afresh at
 * each call.
 */
#include "game/floor/hud/kept_clear_of_hud.h"

#include "engine/data/describe.h"
#include "engine/render/renderer.h"

void KeptClearOfHud::Describe(Type<KeptClearOfHud>& type) {
    type.Field("size", &KeptClearOfHud::size);
}
REGISTER_TYPE(KeptClearOfHud);

namespace {

std::vector<Ref<KeptClearOfHud>>& Kept() {
    // Never deleted, so a component disabled while the program exits still finds the list.
    static auto* kept = new std::vector<Ref<KeptClearOfHud>>;
    return *kept;
}

}  // namespace

void KeptClearOfHud::OnEnable() {
    Kept().push_back(this);
}

void KeptClearOfHud::OnDisable() {
    std::erase(Kept(), Ref<KeptClearOfHud>(this));
}

std::optional<Bounds> KeptClearOfHud::RoomBounds() const {
    // A size takes the place of the renderers: 2 by 1 at (5, 5) spans (4, 4.5) to (6, 5.5).
    if (size != Vector2()) {
        const Vector3 at = GetTransform()->Position();
        return Bounds{at - Vector3(size / 2.f, 0), at + Vector3(size / 2.f, 0)};
    }
    std::optional<Bounds> seen;
    for (const Ref<Renderer>& renderer : Owner()->FindAllInChildren<Renderer>()) {
        if (renderer->IsEnabled()) {
            const Bounds drawn = renderer->WorldBounds();
            // The first enabled renderer starts the box and later ones widen it.
            seen ? seen->Encapsulate(drawn) : void(seen = drawn);
        }
    }
    return seen;
}

std::vector<Bounds> KeptClearOfHud::AllInTheRoom() {
    std::vector<Bounds> all;
    for (const Ref<KeptClearOfHud>& kept : Kept()) {
        if (const std::optional<Bounds> seen = kept ? kept->RoomBounds() : std::nullopt) {
            all.push_back(*seen);
        }
    }
    return all;
}
