#include "engine/render/renderer.h"

#include "engine/data/describe.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

std::vector<Ref<Drawable>>& Enabled() {
    static auto* drawables = new std::vector<Ref<Drawable>>;
    return *drawables;
}

}  // namespace

void Drawable::Describe(Type<Drawable>& type) {
    type.Field("sortingOrder", &Drawable::sortingOrder);
}
REGISTER_TYPE(Drawable);

const std::vector<Ref<Drawable>>& Drawable::All() {
    return Enabled();
}

bool Drawable::IsDrawnBy(const Camera* camera) const {
    return camera && camera->layers.Contains(Owner()->Layer());
}

void Drawable::OnEnable() {
    drawableSlot = Enabled().size();
    Enabled().push_back(this);
}

void Drawable::OnDisable() {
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
    std::erase_if(copies, [&](const Ref<Material>& copy) {
        return copy != material && !std::ranges::count(moreMaterials, copy);
    });
    slot = copies.emplace_back(Assets::Copy(slot ? slot : Material::Default()));
}

Look Renderer::LookOf(size_t part) const {
    const bool hasOwn = part > 0 && part <= moreMaterials.size() && moreMaterials[part - 1];
    return {*(hasOwn ? moreMaterials[part - 1] : SharedMaterial()), &block};
}

}  // namespace engine
