/*
 * Reads, blends and writes the weights of a head's face, through two constant tables that tie each
 * value to its blend shape index or its material property. Describing, blending and printing walk
 * both tables with generic visitors, so a new entry reaches them all. Reading and writing take the
 * tables apart, since shape weights live on the renderer and the other values on its material. The
 * asset's own methods only guard against missing expressions or settings and pass the work on to
 * the settings.
 */
#include "game/characters/faces/facial_expression.h"

#include "engine/data/describe.h"
#include "engine/render/mesh_renderer.h"

namespace {

using Settings = FacialExpression::Settings;

// Names its first two members as MaterialField does, so that one generic lambda can visit both.
struct ShapeField {
    const char* name;
    float Settings::* value;
    int index;
};

struct MaterialField {
    const char* name;
    float Settings::* value;
    // Held by address, which is all that a constexpr table needs to know of the id; the id itself
    // is read only at use.
    const PropertyId* property;
};

// Built from the list that also declares the fields of Settings, so a shape added there needs no
// change here.
constexpr ShapeField kShapes[] = {
#define SHAPE(field, index) {#field, &Settings::field, index},
#include "game/characters/faces/face_shapes.inc"
#undef SHAPE
};

constexpr MaterialField kMaterialValues[] = {
    {"materialAngriness", &Settings::materialAngriness, &Properties::angriness},
    {"materialTears", &Settings::materialTears, &Properties::tears},
    {"materialSmirk", &Settings::materialSmirk, &Properties::smirk},
};

template <class F>
void ForEachField(F visit) {
    std::ranges::for_each(kShapes, visit);
    std::ranges::for_each(kMaterialValues, visit);
}

// Values mix one by one: 20 and 60 at a t of 0.25 give 30.
Settings Blend(const Settings& from, const Settings& to, float t) {
    Settings blend;
    ForEachField(
        [&](const auto& field) { blend.*field.value = Lerp(from.*field.value, to.*field.value, t); });
    return blend;
}

/// A renderer without a material is drawn with the default one, which no face may change.
Ref<Material> MaterialOf(const Renderer& renderer) {
    return renderer.SharedMaterial() != Material::Default() ? renderer.SharedMaterial() : nullptr;
}

}  // namespace

void Settings::Describe(Type<Settings>& type) {
    ForEachField([&](const auto& field) { type.Field(field.name, field.value); });
}
REGISTER_TYPE(FacialExpression::Settings);

// Counts the shapes and does not compare their names; a null renderer fails before it is asked.
bool Settings::IsSkinnedMeshCompatible(const Ref<SkinnedMeshRenderer>& renderer) {
    return renderer && renderer->BlendShapeCount() >= std::ssize(kShapes);
}

std::shared_ptr<Settings> Settings::GetSettingsFromSkinnedMesh(const Ref<SkinnedMeshRenderer>& renderer) {
    if (!IsSkinnedMeshCompatible(renderer)) {
        return nullptr;
    }
    const auto settings = std::make_shared<Settings>();
    for (const ShapeField& shape : kShapes) {
        (*settings).*shape.value = renderer->BlendShapeWeight(shape.index);
    }
    // Without a material of its own the three material values stay 0, and the shape weights are
    // still returned.
    if (const Ref<Material> material = MaterialOf(*renderer)) {
        for (const MaterialField& field : kMaterialValues) {
            (*settings).*field.value = material->GetFloat(*field.property);
        }
    } else {
        LogError("No sharedMaterial for " + renderer->Name());
    }
    return settings;
}

std::shared_ptr<Settings> Settings::Lerp(const Settings& from, const Settings& to, float t) {
    return std::make_shared<Settings>(Blend(from, to, t));
}

void Settings::ApplyExpressionSettingsToSkinnedMesh(const Settings& settings,
                                                    const Ref<SkinnedMeshRenderer>& renderer) {
    if (!IsSkinnedMeshCompatible(renderer)) {
        return;
    }
    for (const ShapeField& shape : kShapes) {
        renderer->SetBlendShapeWeight(shape.index, settings.*shape.value);
    }
    // A missing material is passed over in silence here, where reading logs it.
    if (const Ref<Material> material = MaterialOf(*renderer)) {
        for (const MaterialField& field : kMaterialValues) {
            material->SetFloat(*field.property, settings.*field.value);
        }
    }
}

void Settings::BlendExpressionSettingsOnSkinnedMesh(const Settings& from, const Settings& to, float t,
                                                    const Ref<SkinnedMeshRenderer>& renderer) {
    // Blends into a local value, without the shared allocation of Lerp. The renderer is checked
    // only afterwards, in the write.
    Blend(from, to, t).ApplyToSkinnedMesh(renderer);
}

void Settings::ApplyToSkinnedMesh(const Ref<SkinnedMeshRenderer>& renderer) const {
    ApplyExpressionSettingsToSkinnedMesh(*this, renderer);
}

std::string Settings::ToString() const {
    std::string text = "FacialExpression.Settings";
    auto addLine = [&](const auto& field) { text += Format("\n{}: {}", field.name, this->*field.value); };
    std::ranges::for_each(kShapes, addLine);
    text += "\n";
    std::ranges::for_each(kMaterialValues, addLine);
    return text;
}

void FacialExpression::Describe(Type<FacialExpression>& type) {
    type.Field("settings", &FacialExpression::settings);
}
REGISTER_TYPE(FacialExpression);

void FacialExpression::ApplyExpressionToSkinnedMesh(const Ref<FacialExpression>& expression,
                                                    const Ref<SkinnedMeshRenderer>& renderer) {
    if (expression) {
        expression->ApplyToSkinnedMesh(renderer);
    }
}

void FacialExpression::BlendExpressionsOnSkinnedMesh(const Ref<FacialExpression>& from,
                                                     const Ref<FacialExpression>& to, float t,
                                                     const Ref<SkinnedMeshRenderer>& renderer) {
    // With either side incomplete the face keeps its last weights instead of taking one side
    // alone.
    if (from && to && from->settings && to->settings) {
        Settings::BlendExpressionSettingsOnSkinnedMesh(*from->settings, *to->settings, t, renderer);
    }
}

void FacialExpression::ApplyToSkinnedMesh(const Ref<SkinnedMeshRenderer>& renderer) const {
    if (settings) {
        settings->ApplyToSkinnedMesh(renderer);
    }
}
