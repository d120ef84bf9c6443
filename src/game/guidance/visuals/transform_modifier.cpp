/*
 * Offers scale and position changes as methods called by name. Growth adds up: from scale 1, two
 * calls with 0.5 give 2. A null point moves nothing.
 */
#include "game/guidance/visuals/transform_modifier.h"

#include "engine/data/describe.h"

void TransformModifier::Describe(Type<TransformModifier>& type) {
    type.Method("AddScale", &TransformModifier::AddScale);
    type.Method("SetPosition", &TransformModifier::SetPosition);
}
REGISTER_TYPE(TransformModifier);

void TransformModifier::AddScale(float value) {
    GetTransform()->SetLocalScale(GetTransform()->LocalScale() + Vector3(value));
}

void TransformModifier::SetPosition(Ref<Transform> point) {
    if (point) {
        GetTransform()->SetPosition(point->Position());
    }
}
