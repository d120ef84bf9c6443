#include "game/guidance/materials/head_group.h"

#include "engine/data/describe.h"
#include "engine/render/material.h"
#include "engine/scene/frame.h"

namespace {

/// Those enabled since the last frame's late updates were over.
std::vector<Ref<HeadGroup>>& NewHeads() {
    static auto* heads = new std::vector<Ref<HeadGroup>>;
    return *heads;
}

float MeanScale(const Transform& transform) {
    const Vector3 scale = transform.LocalScale();
    return (scale.x + scale.y + scale.z) / 3;
}

}  // namespace

void HeadGroup::Describe(Type<HeadGroup>& type) {
    type.Field("theParent", &HeadGroup::theParent);
    type.Field("scaleCompensate", &HeadGroup::scaleCompensate);
    type.Field("skeletonScaleBone", &HeadGroup::skeletonScaleBone);
    type.Field("head", &HeadGroup::head);
    type.Field("headMaterial", &HeadGroup::headMaterial);
    type.Field("bodyMaterial", &HeadGroup::bodyMaterial);
}
REGISTER_TYPE(HeadGroup);

const bool HeadGroup::kIsScheduled = Frame::AddSystem(Phase::AfterLateUpdate, 0, &HeadGroup::PlaceNewHeads);

void HeadGroup::OnEnable() {
    NewHeads().push_back(this);
}

// A head that is placed during the frame's updates, as a guest's is when the guest comes in, has its first
// late update only in the next frame. It is drawn in this one all the same, so it follows its bone once the
// skeleton has been posed, instead of standing where it was made: at the figure's feet.
void HeadGroup::PlaceNewHeads() {
    for (const Ref<HeadGroup>& group : std::exchange(NewHeads(), {})) {
        if (group && group->IsActiveAndEnabled()) {
            group->ReParent();
        }
    }
}

void HeadGroup::ReScale() {
    if (!scaleCompensate && skeletonScaleBone) {
        GetTransform()->SetLocalScale(skeletonScaleBone->LocalScale());
    }
}

void HeadGroup::ReParent() {
    if (theParent) {
        GetTransform()->SetPosition(theParent->Position());
        GetTransform()->SetRotation(theParent->Rotation());
    }
}

void HeadGroup::AutoCorrectHeadOutlineWidth() {
    if (!headMaterial || !bodyMaterial || !head) {
        return;
    }
    if (const float scale = MeanScale(*GetTransform()) * MeanScale(*head); scale != 0) {
        headMaterial->SetFloat(Properties::outlineWidth,
                               bodyMaterial->GetFloat(Properties::outlineWidth) / scale);
    }
}

void HeadGroup::CopyFrom(const HeadGroup& other) {
    theParent = other.theParent;
    scaleCompensate = other.scaleCompensate;
    skeletonScaleBone = other.skeletonScaleBone;
    head = other.head;
    headMaterial = other.headMaterial;
    bodyMaterial = other.bodyMaterial;
}
