/*
 * Looks up a scene object by name when the component is created and gives its camera to the canvas
 * found from this component. If either is missing, it logs an error and leaves the canvas as it
 * was.
 */
#include "game/guidance/visuals/get_render_camera_by_name.h"

#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

void GetRenderCameraByName::Describe(Type<GetRenderCameraByName>& type) {
    type.Field("cameraName", &GetRenderCameraByName::cameraName);
}
REGISTER_TYPE(GetRenderCameraByName);

void GetRenderCameraByName::OnCreate() {
    const Ref<Canvas> canvas = Find<Canvas>();
    const Ref<SceneObject> holder = FindObject(cameraName, Search::All);
    const Ref<Camera> camera = holder ? holder->Find<Camera>() : nullptr;
    if (!canvas || !camera) {
        LogError(Format("{} finds no {} named '{}'", Owner()->Name(),
                        canvas ? "camera" : "canvas beside it or camera", cameraName));
        return;
    }
    canvas->camera = camera;
}
