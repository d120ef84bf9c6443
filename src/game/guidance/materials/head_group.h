#pragma once

#include "framework/core/prelude.h"

namespace engine {
class Material;
}

/// Carries a figure's head, which is assembled apart from the body, along with a bone.
class HeadGroup : public Component {
public:
    static void Describe(Type<HeadGroup>& type);

    void ReScale();
    void ReParent();
    /// Keeps the outline of a scaled head as thick as the body's.
    void AutoCorrectHeadOutlineWidth();
    void CopyFrom(const HeadGroup& other);

    Ref<Transform> theParent;
    bool scaleCompensate = false;
    Ref<Transform> skeletonScaleBone;
    Ref<Transform> head;
    Ref<Material> headMaterial;
    Ref<Material> bodyMaterial;

protected:
    void OnCreate() override { ReScale(); }
    void OnEnable() override;
    void OnLateUpdate() override { ReParent(); }

private:
    static void PlaceNewHeads();

    static const bool kIsScheduled;
};
