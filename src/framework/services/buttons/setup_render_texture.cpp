/*
 * Creates a render texture in the size of a UI image, lets the cameras draw into it and the image
 * show it, and maps scene points and directions into that picture. Setup runs on each enable and
 * can also be called by its described name. The mapping methods use the image and the rendering
 * camera directly, so they need those two references but not the texture.
 */
#include "framework/services/buttons/setup_render_texture.h"

#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"

void SetupRenderTexture::Describe(Type<SetupRenderTexture>& type) {
    type.Field("rawImage", &SetupRenderTexture::rawImage);
    type.Field("renderingCamera", &SetupRenderTexture::renderingCamera);
    type.Field("extraCameras", &SetupRenderTexture::extraCameras);
    type.Field("extraCopy", &SetupRenderTexture::extraCopy);
    type.Field("scaleFactor", &SetupRenderTexture::scaleFactor);
    type.Method("Setup", &SetupRenderTexture::Setup);
}
REGISTER_TYPE(SetupRenderTexture);

void SetupRenderTexture::OnEnable() {
    Setup();
}

void SetupRenderTexture::Setup() {
    if (!rawImage || !renderingCamera) {
        return;
    }
    const Vector2Int size = GetSize();
    // GetSize truncates, so a side of 0.8 units at scale 1 gives 0 pixels, and the previous
    // texture stays in use.
    if (size.x <= 0 || size.y <= 0) {
        return;
    }
    renderTexture = Assets::Create<RenderTexture>(size);
    rawImage->texture = renderTexture;
    renderingCamera->target = renderTexture;
    for (const Ref<Camera>& camera : extraCameras) {
        camera->target = renderTexture;
    }
    if (extraCopy) {
        extraCopy->texture = renderTexture;
    }
}

Vector2Int SetupRenderTexture::GetSize() const {
    const Vector2 size = ImageTransform()->Size() * scaleFactor;
    return {TruncateToInt(size.x), TruncateToInt(size.y)};
}

const Ref<RectTransform>& SetupRenderTexture::ImageTransform() const {
    // Looked up on first use and then kept.
    if (!it) {
        it = rawImage->GetRect();
    }
    return it;
}

Vector3 SetupRenderTexture::GetWorldPositionInImage(Vector3 point) const {
    const Vector3 inView = renderingCamera->WorldToViewport(point);
    const Rect& area = ImageTransform()->LocalRect();
    // With an area from -100 that is 200 wide, a viewport x of 0.25 lands at -100 + 0.25 * 200 =
    // -50, and an x of 1.3 is clamped to the right edge at 100.
    const Vector2 local = area.Min() + Vector2(Clamp01(inView.x), Clamp01(inView.y)) * area.Size();
    return ImageTransform()->ToWorld({local, 0});
}

Vector3 SetupRenderTexture::GetWorldNormalInImage(Vector3 normal) const {
    // Only the rotation is undone, as a direction has no position.
    return Inverse(renderingCamera->GetTransform()->Rotation()) * normal;
}

float SetupRenderTexture::GetFacingCameraFactor(const Ref<Transform>& target) const {
    const Vector3 toCamera = renderingCamera->GetTransform()->Position() - target->Position();
    return Dot(Normalized(toCamera), target->Forward());
}
