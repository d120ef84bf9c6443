/*
 * Keeps the list of enabled drawables, works out the key by which they are sorted for a pass, and
 * manages the materials of a renderer. `OnEnable` and `OnDisable` maintain the list, and each
 * drawable remembers its own index there. One cover, shared by all drawables, changes the keys
 * that `PlaceIn` gives, so keys made before and after a `SetCover` should not be compared.
 */
#include "engine/render/renderer.h"

#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

// Never freed, so it can still be used while static objects are destroyed at exit.
std::vector<Ref<Drawable>>& Enabled() {
    static auto* drawables = new std::vector<Ref<Drawable>>;
    return *drawables;
}

std::optional<DrawingCover>& CurrentCover() {
    static auto* cover = new std::optional<DrawingCover>;
    return *cover;
}

bool Covers(const DrawingCover& cover, const Camera* camera) {
    return camera ? cover.camera.Get() == camera : cover.overlays;
}

}  // namespace

void Drawable::Describe(Type<Drawable>& type) {
    type.Field("sortingOrder", &Drawable::sortingOrder);
    type.Field("overCovers", &Drawable::overCovers);
}
REGISTER_TYPE(Drawable);

const std::vector<Ref<Drawable>>& Drawable::All() {
    return Enabled();
}

bool Drawable::IsDrawnBy(const Camera* camera) const {
    return camera && camera->layers.Contains(Owner()->Layer());
}

Drawable::Place Drawable::PlaceIn(const Camera* camera) const {
    int order = sortingOrder;
    if (camera && SortsByDepth()) {
        const double forDepth = std::trunc(camera->ordersPerDepth * GetTransform()->Position().z);
        // With 10 orders per depth, a `z` of 2.57 and a sorting order of 3, this gives 3 - 25 =
        // -22. A larger `z` thus sorts earlier when `ordersPerDepth` is positive.
        order = TruncateToInt(sortingOrder - forDepth);
    }
    int drawnAt = order;
    if (const std::optional<DrawingCover>& cover = CurrentCover();
        cover && !overCovers && order >= cover->from && Covers(*cover, camera)) {
        const Ref<Transform> at = GetTransform();
        const bool part = std::ranges::any_of(
            cover->over, [&](const Ref<Transform>& top) { return top && at->IsUnder(top); });
        // With `from` at 100, uncovered parts at 120 and 130 both move to 99. The unchanged
        // `order`, second in the key, keeps them in sequence and after what was at 99 already.
        drawnAt = part ? order : cover->from - 1;
    }
    const Vector3 forward = camera ? camera->GetTransform()->Forward() : Vector3();
    const float distance = Dot(GetTransform()->Position(), forward);
    // The distance is negated so that the farthest comes first: -10 before -2. A NaN would break
    // the strict ordering that sorting relies on, hence the 0.
    return {drawnAt, order, std::isnan(distance) ? 0 : -distance, Serial()};
}

void Drawable::SetCover(std::optional<DrawingCover> cover) {
    CurrentCover() = std::move(cover);
}

const std::optional<DrawingCover>& Drawable::Cover() {
    return CurrentCover();
}

void Drawable::OnEnable() {
    drawableSlot = Enabled().size();
    Enabled().push_back(this);
}

void Drawable::OnDisable() {
    // The last entry takes the freed slot and learns its new index before the list shrinks, so
    // removal needs no search but does not keep the order. It also works when this is the last
    // entry.
    std::swap(Enabled().at(drawableSlot), Enabled().back());
    Enabled()[drawableSlot]->drawableSlot = drawableSlot;
    Enabled().pop_back();
}

void Renderer::Describe(Type<Renderer>& type) {
    type.Field("material", &Renderer::material);
    type.Field("moreMaterials", &Renderer::moreMaterials);
}
REGISTER_TYPE(Renderer);

std::vector<Ref<Material>> Renderer::SharedMaterials() const {
    std::vector<Ref<Material>> all = moreMaterials;
    all.insert(all.begin(), SharedMaterial());
    return all;
}

void Renderer::SetSharedMaterials(std::vector<Ref<Material>> values) {
    material = values.empty() ? nullptr : values.front();
    // An empty list clears both fields; the offset of 0 avoids stepping past its end. From three
    // values, the first goes to `material` and two go here.
    moreMaterials.assign(values.begin() + (values.empty() ? 0 : 1), values.end());
}

const Ref<Material>& Renderer::OwnMaterial() {
    MakeOwn(material);
    return material;
}

std::vector<Ref<Material>> Renderer::OwnMaterials() {
    MakeOwn(material);
    for (Ref<Material>& slot : moreMaterials) {
        MakeOwn(slot);
    }
    return SharedMaterials();
}

void Renderer::MakeOwn(Ref<Material>& slot) {
    if (slot && std::ranges::count(copies, slot) > 0) {
        return;
    }
    // Forgets copies that no slot uses any more, so that replacing materials over and over does
    // not make the list grow.
    std::erase_if(copies, [&](const Ref<Material>& copy) {
        return copy != material && !std::ranges::count(moreMaterials, copy);
    });
    slot = copies.emplace_back(Assets::Copy(slot ? slot : Material::Default()));
}

Look Renderer::LookOf(size_t part) const {
    // Part 0 is `material` and part 1 is `moreMaterials[0]`. With two more materials, part 3 falls
    // back to the first, as does a part whose slot is null.
    const bool hasOwn = part > 0 && part <= moreMaterials.size() && moreMaterials[part - 1];
    return {*(hasOwn ? moreMaterials[part - 1] : SharedMaterial()), &block};
}

}  // namespace engine
