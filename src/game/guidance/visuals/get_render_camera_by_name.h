#pragma once

#include "framework/core/prelude.h"

/// Has the canvas on its object drawn through the camera of the scene object with the given name, such as
/// the perspective camera of a cinematic's 3D shot.
class GetRenderCameraByName : public Component {
public:
    static void Describe(Type<GetRenderCameraByName>& type);

    std::string cameraName;

protected:
    void OnCreate() override;
};
