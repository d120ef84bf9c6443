/*
 * Blends material parameters from timeline clips in two ways: through the renderers' property
 * blocks, for floats and colours, and through the renderers' own material copies, which also take
 * keywords. Both mixers follow the same path. When the bound root changes, they write the old
 * targets' defaults back, then gather the new targets together with the values these show at that
 * moment. After that, each frame writes the clips' weighted values over those stored defaults.
 * Clip values are tied to the mixer's inputs by index, so the gathered lists rely on the inputs
 * keeping their order.
 */
#include "game/cinematics/tracks/material/timeline_material_tracks.h"

#include "engine/data/describe.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/timeline/timeline_director.h"

namespace {

constexpr float kNoWeight = 0.001f;
const char* const kDefaultParameter = "_Alpha";

/// The weighted clip values, with the default's share for what the weights leave.
template <class Entry, class ParameterOf>
MaterialParameter Blend(const MaterialParameter& fallback, const std::vector<Entry>& entries,
                        const std::vector<MixerInput>& inputs, ParameterOf parameterOf) {
    if (entries.empty()) {
        return fallback;
    }
    MaterialParameter blended = fallback.Zero();
    float weights = 0;
    for (const Entry& entry : entries) {
        // `at` throws if the stored index doesn't fit the inputs, instead of reading past their
        // end.
        const float weight = inputs.at(entry.inputClipIndex).weight;
        if (weight > 0) {
            blended.Add(parameterOf(entry), weight);
            weights += weight;
        }
    }
    // Between clips the sum is 0 or close to it, and the default is returned exactly as it was
    // stored, with no rounding from the blend.
    if (weights < kNoWeight) {
        return fallback;
    }
    // With a default of 1 and a single clip of value 0 at weight 0.25, the clip adds 0 and the
    // default adds 1 * 0.75, which gives 0.75. From a sum of 1 on, the default has no share.
    if (weights < 1) {
        blended.Add(fallback, 1 - weights);
    }
    return blended;
}

MaterialParameter DefaultAlpha() {
    MaterialParameter alpha;
    alpha.name = kDefaultParameter;
    return alpha;
}

// `Gather` refuses the other types with an error that points to the material track.
bool SetsABlock(const MaterialParameter& parameter) {
    return parameter.parameterType == MaterialParameter::EPameterType::Float ||
           parameter.parameterType == MaterialParameter::EPameterType::Color;
}

}  // namespace

void TimelineMaterialPropertyBlockBehaviour::Describe(Type<TimelineMaterialPropertyBlockBehaviour>& type) {
    type.Field("parameters", &TimelineMaterialPropertyBlockBehaviour::parameters);
}
REGISTER_TYPE(TimelineMaterialPropertyBlockBehaviour);
REGISTER_TYPE(TimelineMaterialPropertyBlockClip);
REGISTER_TYPE(TimelineMaterialPropertyBlockMixerBehaviour);
REGISTER_TYPE(TimelineMaterialPropertyBlockTrack);

void TimelineMaterialParametersBehaviour::Describe(Type<TimelineMaterialParametersBehaviour>& type) {
    type.Field("parameters", &TimelineMaterialParametersBehaviour::parameters);
}
REGISTER_TYPE(TimelineMaterialParametersBehaviour);
REGISTER_TYPE(TimelineMaterialParametersClip);
REGISTER_TYPE(TimelineMaterialParametersMixerBehaviour);
REGISTER_TYPE(TimelineMaterialParametersTrack);

// Property blocks

TimelineMaterialPropertyBlockClip::TimelineMaterialPropertyBlockClip() {
    // A new clip starts with one alpha parameter instead of an empty list.
    settings.parameters = {DefaultAlpha()};
}

const TypeInfo& TimelineMaterialPropertyBlockTrack::ClipType() const {
    return TypeOf<TimelineMaterialPropertyBlockClip>();
}

const TypeInfo* TimelineMaterialPropertyBlockTrack::BindingType() const {
    return &TypeOf<SceneObject>();
}

std::shared_ptr<TimelineBehaviour> TimelineMaterialPropertyBlockTrack::CreateMixer(
    const Ref<TimelineDirector>& /*director*/) {
    return std::make_shared<TimelineMaterialPropertyBlockMixerBehaviour>();
}

void TimelineMaterialPropertyBlockTrack::Bind(const Ref<SceneObject>& objectToBind,
                                              const Ref<TimelineDirector>& director) {
    // Replaces the base's search and its error: the object is bound as it is, and a null one is
    // passed on too.
    director->SetBinding(*this, objectToBind);
}

void TimelineMaterialPropertyBlockMixerBehaviour::OnFrame(const TimelineFrame& frame) {
    const Ref<SceneObject> root = frame.bound.As<SceneObject>();
    if (root != targetRootObject) {
        // The old root is restored before the new one is read. Should both share a renderer,
        // `Gather` then records its real value and not a half-blended one. `Reset` also empties
        // `targetRootObject`, so the new root has to be stored after it.
        Reset();
        targetRootObject = root;
        if (root) {
            Gather(root);
        }
    }
    if (!root) {
        return;
    }
    for (RendererData& data : rendererDataList) {
        // A renderer can go away while the graph still plays; its entry stays in the list and is
        // passed over.
        if (!data.renderer) {
            continue;
        }
        // The renderer's own block, so that whatever else it holds stays.
        PropertyBlock block = data.renderer->GetPropertyBlock();
        for (const PropertyData& property : data.propertyDataList) {
            // Blends from the stored default, not from what the block holds now, which is the last
            // frame's result. A default of 1 with a clip of 0 at weight 0.5 thus stays at 0.5,
            // where feeding the result back would give 0.5, 0.25, 0.125.
            Blend(property.defaultValue, property.clipDataList, Inputs(), [](const ClipData& clip) {
                return clip.parameter;
            }).SetMaterial(block);
        }
        data.renderer->SetPropertyBlock(block);
    }
}

void TimelineMaterialPropertyBlockMixerBehaviour::OnDestroyed() {
    // Without this the renderers would keep the last blended values after the graph is gone.
    Reset();
}

void TimelineMaterialPropertyBlockMixerBehaviour::Reset() {
    for (const RendererData& data : rendererDataList) {
        if (!data.renderer) {
            continue;
        }
        // The block is read afresh and only the gathered properties are overwritten, so changes
        // that others made to it in the meantime survive.
        PropertyBlock block = data.renderer->GetPropertyBlock();
        for (const PropertyData& property : data.propertyDataList) {
            property.defaultValue.SetMaterial(block);
        }
        data.renderer->SetPropertyBlock(block);
    }
    rendererDataList.clear();
    targetRootObject = {};
}

void TimelineMaterialPropertyBlockMixerBehaviour::Gather(const Ref<SceneObject>& root) {
    // Takes in more than the active renderers, so one that is switched on during the cinematic is
    // driven as well.
    const std::vector<Ref<Renderer>> renderers = root->FindAllInChildren<Renderer>(Search::All);
    std::string names;
    // Goes from the last input to the first. The first parameter registered under a name is the
    // one that its default is built from, so the last clip to use that name decides it.
    for (int input = static_cast<int>(Inputs().size()) - 1; input >= 0; --input) {
        for (const MaterialParameter& parameter :
             Inputs()[static_cast<size_t>(input)].As<TimelineMaterialPropertyBlockBehaviour>().parameters) {
            // Names are collected before the type check, so the error at the end also lists the
            // refused parameters.
            names += " " + parameter.name;
            if (!SetsABlock(parameter)) {
                LogError("TimelineMaterialPropertyBlockMixerBehaviour: a property block takes no " +
                         parameter.ToString() + "; use a material track");
                continue;
            }
            for (const Ref<Renderer>& renderer : renderers) {
                for (const Ref<Material>& material : renderer->SharedMaterials()) {
                    // Material slots may be empty, and a renderer is taken only for parameters
                    // that one of its materials has.
                    if (material && material->Has(parameter.NameID())) {
                        Register(renderer, input, parameter);
                    }
                }
            }
        }
    }
    // Reported only when nothing matched at all; a parameter that finds no material while others
    // do passes without a message.
    if (rendererDataList.empty()) {
        LogError("TimelineMaterialPropertyBlockMixerBehaviour: Could not find any material on " +
                 root->Name() + " to apply" + names);
    }
}

void TimelineMaterialPropertyBlockMixerBehaviour::Register(const Ref<Renderer>& renderer, int input,
                                                           const MaterialParameter& parameter) {
    auto data = std::ranges::find(rendererDataList, renderer, &RendererData::renderer);
    if (data == rendererDataList.end()) {
        rendererDataList.push_back({renderer, {}});
        // `push_back` may move the vector's storage, so the iterator is taken anew.
        data = std::prev(rendererDataList.end());
    }
    auto property = std::ranges::find(data->propertyDataList, parameter.NameID(), &PropertyData::nameID);
    if (property == data->propertyDataList.end()) {
        // What the renderer shows now: its block's value where it has one, else its first material's.
        const PropertyBlock& block = renderer->GetPropertyBlock();
        // Read only when the property is first registered for this renderer, before a frame has
        // written to it. Later clips with the same property share this default.
        MaterialParameter shown = block.Has(parameter.NameID())
                                      ? MaterialParameter(parameter, block)
                                      : MaterialParameter(parameter, *renderer->SharedMaterial());
        data->propertyDataList.push_back({parameter.NameID(), {}, shown});
        property = std::prev(data->propertyDataList.end());
    }
    // Stores the input's index and not its weight, which changes from frame to frame and is looked
    // up in `Blend`.
    property->clipDataList.push_back({input, parameter});
}

// Material copies

TimelineMaterialParametersClip::TimelineMaterialParametersClip() {
    settings.parameters = {DefaultAlpha()};
}

const TypeInfo& TimelineMaterialParametersTrack::ClipType() const {
    return TypeOf<TimelineMaterialParametersClip>();
}

const TypeInfo* TimelineMaterialParametersTrack::BindingType() const {
    return &TypeOf<SceneObject>();
}

std::shared_ptr<TimelineBehaviour> TimelineMaterialParametersTrack::CreateMixer(
    const Ref<TimelineDirector>& /*director*/) {
    return std::make_shared<TimelineMaterialParametersMixerBehaviour>();
}

void TimelineMaterialParametersTrack::Bind(const Ref<SceneObject>& objectToBind,
                                           const Ref<TimelineDirector>& director) {
    director->SetBinding(*this, objectToBind);
}

void TimelineMaterialParametersMixerBehaviour::OnFrame(const TimelineFrame& frame) {
    const Ref<SceneObject> root = frame.bound.As<SceneObject>();
    // As with the blocks, targets are gathered only when the root changes, and the old ones get
    // their defaults back first.
    if (root != targetRootObject) {
        Reset();
        targetRootObject = root;
        if (root) {
            Gather(root);
        }
    }
    if (!root) {
        return;
    }
    for (auto& [id, list] : toApply) {
        for (MaterialData& data : list) {
            // Each parameter has its own list of materials, and a material that has gone is
            // skipped in it.
            if (data.material) {
                Blend(data.Default, data.parametersPerBehaviour, Inputs(),
                      [](const MaterialParameterPerBehaviour& entry) { return entry.inputParameter; })
                    .SetMaterial(*data.material);
            }
        }
    }
}

void TimelineMaterialParametersMixerBehaviour::Reset() {
    for (auto& [id, list] : toApply) {
        for (auto data = list.rbegin(); data != list.rend(); ++data) {
            if (data->material) {
                // The default was read from this same copy in `Gather`, so each material gets back
                // its own value and not a common one.
                data->Default.SetMaterial(*data->material);
            }
        }
    }
    materialsToSet.clear();
    targetRootObject = {};
}

void TimelineMaterialParametersMixerBehaviour::Gather(const Ref<SceneObject>& root) {
    std::vector<Ref<Material>> copies;
    for (const Ref<Renderer>& renderer : root->FindAllInChildren<Renderer>(Search::All)) {
        // The renderer's own copies are what gets written, so the blend doesn't show on other
        // objects that use the same shared material.
        std::vector<Ref<Material>> own = renderer->OwnMaterials();
        copies.insert(copies.end(), own.rbegin(), own.rend());
    }
    // Emptied only here, because `Reset` still needs the entries to write the old defaults back.
    toApply.clear();
    for (const Ref<Material>& copy : copies) {
        for (int input = static_cast<int>(Inputs().size()) - 1; input >= 0; --input) {
            for (const MaterialParameter& parameter :
                 Inputs()[static_cast<size_t>(input)].As<TimelineMaterialParametersBehaviour>().parameters) {
                // A keyword isn't a shader property, so `Has` can't be asked about it; it is
                // registered for each copy without that test.
                const bool isKeyword = parameter.parameterType == MaterialParameter::EPameterType::Keyword;
                if (!isKeyword && !copy->Has(parameter.NameID())) {
                    continue;
                }
                auto list = std::ranges::find(toApply, parameter.NameID(),
                                              [](const auto& entry) { return entry.first; });
                // `toApply` is a list of pairs searched by name id, which keeps the parameters in
                // the order in which they were first met.
                if (list == toApply.end()) {
                    toApply.emplace_back(parameter.NameID(), std::vector<MaterialData>{});
                    list = std::prev(toApply.end());
                }
                auto data = std::ranges::find(list->second, copy, &MaterialData::material);
                if (data == list->second.end()) {
                    // One entry for each parameter and material, whose default is read from the
                    // copy before any blend has touched it.
                    list->second.push_back({copy, MaterialParameter(parameter, *copy), {}});
                    data = std::prev(list->second.end());
                }
                // Several clips that set the same parameter on the same material end up in one
                // entry, where `Blend` weighs them against each other.
                data->parametersPerBehaviour.push_back({input, parameter});
            }
        }
    }
}
