/*
 * Points the object at the main camera's position in each update; without a camera its rotation
 * stays.
 */
#include "game/guidance/visuals/snake_ring_face_cam.h"

#include "engine/data/describe.h"
#include "engine/render/camera.h"

REGISTER_TYPE(SnakeRing_FaceCam);

void SnakeRing_FaceCam::OnUpdate() {
    if (const Ref<Camera> camera = Camera::Main()) {
        GetTransform()->LookAt(camera->GetTransform()->Position());
    }
}
