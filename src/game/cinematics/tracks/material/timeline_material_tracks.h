#pragma once

#include "framework/services/effects/material_parameter.h"
#include "game/cinematics/tracks/custom_track.h"

namespace engine {
class Renderer;
}

/// Shader values of everything drawn under the bound object, for as long as the clip has weight.
class TimelineMaterialPropertyBlockBehaviour : public CineClipBehaviour {
public:
    static void Describe(Type<TimelineMaterialPropertyBlockBehaviour>& type);

    std::vector<MaterialParameter> parameters;
};

class TimelineMaterialPropertyBlockClip
    : public SettingsClip<TimelineMaterialPropertyBlockBehaviour, ClipAsset> {
public:
    TimelineMaterialPropertyBlockClip();
};

/// Blends the clips' values with the value that each renderer showed when the object was bound, in each
/// renderer's own block. Only the animated values of the block change: a guest's colours and skin, kept in
/// the same block, stay; the animated ones go back when the clips end, the object is unbound or the graph
/// is done. A block takes floats and colours only.
class TimelineMaterialPropertyBlockMixerBehaviour : public CineMixerBehaviour {
public:
    struct ClipData {
        int inputClipIndex = 0;
        MaterialParameter parameter;
    };
    struct PropertyData {
        PropertyId nameID = "";
        std::vector<ClipData> clipDataList;
        MaterialParameter defaultValue;
    };
    struct RendererData {
        Ref<Renderer> renderer;
        std::vector<PropertyData> propertyDataList;
    };
    using RenderDataList = std::vector<RendererData>;

    void OnFrame(const TimelineFrame& frame) override;
    void OnDestroyed() override;

    Ref<SceneObject> targetRootObject;
    RenderDataList rendererDataList;

private:
    void Reset();
    void Gather(const Ref<SceneObject>& root);
    void Register(const Ref<Renderer>& renderer, int input, const MaterialParameter& parameter);
};

class TimelineMaterialPropertyBlockTrack : public CustomTrack {
public:
    const TypeInfo& ClipType() const override;
    const TypeInfo* BindingType() const override;
    std::shared_ptr<TimelineBehaviour> CreateMixer(const Ref<TimelineDirector>& director) override;
    /// The object itself.
    void Bind(const Ref<SceneObject>& objectToBind, const Ref<TimelineDirector>& director) override;
};

/// Shader values written into the renderers' own copies of their materials.
class TimelineMaterialParametersBehaviour : public CineClipBehaviour {
public:
    static void Describe(Type<TimelineMaterialParametersBehaviour>& type);

    std::vector<MaterialParameter> parameters;
};

class TimelineMaterialParametersClip : public SettingsClip<TimelineMaterialParametersBehaviour, ClipAsset> {
public:
    TimelineMaterialParametersClip();
};

/// Gives every renderer under the bound object copies of its materials, and blends the clips' values with
/// each copy's own. The copies stay after the cinematic, with the last values.
class TimelineMaterialParametersMixerBehaviour : public CineMixerBehaviour {
public:
    struct MaterialParameterPerBehaviour {
        int inputClipIndex = 0;
        MaterialParameter inputParameter;
    };
    struct MaterialData {
        Ref<Material> material;
        MaterialParameter Default;
        std::vector<MaterialParameterPerBehaviour> parametersPerBehaviour;
    };

    void OnFrame(const TimelineFrame& frame) override;

    Ref<SceneObject> targetRootObject;
    std::vector<Ref<Material>> materialsToSet;
    /// By the property, in the order of first registration.
    std::vector<std::pair<PropertyId, std::vector<MaterialData>>> toApply;

private:
    void Reset();
    void Gather(const Ref<SceneObject>& root);
};

class TimelineMaterialParametersTrack : public CustomTrack {
public:
    const TypeInfo& ClipType() const override;
    const TypeInfo* BindingType() const override;
    std::shared_ptr<TimelineBehaviour> CreateMixer(const Ref<TimelineDirector>& director) override;
    void Bind(const Ref<SceneObject>& objectToBind, const Ref<TimelineDirector>& director) override;
};
