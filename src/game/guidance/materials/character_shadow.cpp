/*
 * Places a shadow below the pelvis at the character's own height in late update, and can turn it
 * to match a 3D camera.
 */
#include "game/guidance/materials/character_shadow.h"

#include "engine/data/describe.h"

void CharacterShadow::Describe(Type<CharacterShadow>& type) {
    type.Field("character", &CharacterShadow::character);
    type.Field("pelvis", &CharacterShadow::pelvis);
}
REGISTER_TYPE(CharacterShadow);

void CharacterShadow::LookAt3DCamera() {
    if (!cam3D) {
        const Ref<SceneObject> camera = FindObject("Cine3D_Camera");
        cam3D = camera ? camera->GetTransform() : nullptr;
    }
    if (cam3D) {
        // Dropping y keeps the turn level: a forward of (0.6, -0.8, 0) becomes (0.6, 0, 0).
        GetTransform()->LookAt(GetTransform()->Position() + cam3D->Forward() * Vector3(1, 0, 1));
    }
}

void CharacterShadow::Remove3DCamera() {
    cam3D = nullptr;
    GetTransform()->SetLocalRotation({});
}

void CharacterShadow::OnLateUpdate() {
    if (character && pelvis) {
        GetTransform()->SetPosition({pelvis->Position().x, character->Position().y, pelvis->Position().z});
    }
}
