#include "game/guidance/materials/head_group.h"

#include "engine/data/describe.h"
#include "engine/render/material.h"

namespace {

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
