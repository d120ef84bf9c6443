#pragma once

#include "framework/core/prelude.h"

namespace engine {
class SkinnedMeshRenderer;
}

/// A face that a designer has named.
class FacialExpression : public Asset {
public:
    /// The weights of a head's blend shapes, from 0 to 100, and three values of its material.
    /// Nothing is written to a head that is not compatible.
    class Settings {
    public:
        static void Describe(Type<Settings>& type);

        /// Whether it has a mesh with all the shapes.
        static bool IsSkinnedMeshCompatible(const Ref<SkinnedMeshRenderer>& renderer);
        /// Null for a head that is not compatible.
        static std::shared_ptr<Settings> GetSettingsFromSkinnedMesh(const Ref<SkinnedMeshRenderer>& renderer);
        /// `t` is clamped to 0..1.
        static std::shared_ptr<Settings> Lerp(const Settings& from, const Settings& to, float t);
        /// The material's values go to the shared material, and so to every head that has it.
        static void ApplyExpressionSettingsToSkinnedMesh(const Settings& settings,
                                                         const Ref<SkinnedMeshRenderer>& renderer);
        static void BlendExpressionSettingsOnSkinnedMesh(const Settings& from, const Settings& to, float t,
                                                         const Ref<SkinnedMeshRenderer>& renderer);

        void ApplyToSkinnedMesh(const Ref<SkinnedMeshRenderer>& renderer) const;
        std::string ToString() const;

#define SHAPE(field, index) float field = 0;
#include "game/characters/faces/face_shapes.inc"
#undef SHAPE
        float materialAngriness = 0;
        float materialTears = 0;
        float materialSmirk = 0;
    };

    static void Describe(Type<FacialExpression>& type);

    /// These two do nothing if an expression is missing.
    static void ApplyExpressionToSkinnedMesh(const Ref<FacialExpression>& expression,
                                             const Ref<SkinnedMeshRenderer>& renderer);
    static void BlendExpressionsOnSkinnedMesh(const Ref<FacialExpression>& from,
                                              const Ref<FacialExpression>& to, float t,
                                              const Ref<SkinnedMeshRenderer>& renderer);
    void ApplyToSkinnedMesh(const Ref<SkinnedMeshRenderer>& renderer) const;

#define SHAPE(field, index)                    \
    static constexpr int field##Index = index; \
    float field() const { return settings->field; }
#include "game/characters/faces/face_shapes.inc"
#undef SHAPE
    float materialAngriness() const { return settings->materialAngriness; }
    float materialTears() const { return settings->materialTears; }
    float materialSmirk() const { return settings->materialSmirk; }

    std::shared_ptr<Settings> settings = std::make_shared<Settings>();
};
