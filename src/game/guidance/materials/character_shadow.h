#pragma once

#include "framework/core/prelude.h"

/// Keeps a figure's shadow on the floor under its pelvis.
class CharacterShadow : public Component {
public:
    static void Describe(Type<CharacterShadow>& type);

    /// Faces the way in which the cinematics' 3D camera looks, if there is one.
    void LookAt3DCamera();
    void Remove3DCamera();

protected:
    void OnLateUpdate() override;

private:
    Ref<Transform> character;
    Ref<Transform> pelvis;
    Ref<Transform> cam3D;
};
