#pragma once

#include "framework/core/components/qxf_component.h"

namespace engine {
class Camera;
class RenderTexture;
class TextureImage;
}  // namespace engine

/// Shows what a camera sees on a UI image, and says where its objects appear there.
class SetupRenderTexture : public QXFComponent {
public:
    static void Describe(Type<SetupRenderTexture>& type);

    /// Makes a new texture, as every enable does. Nothing happens without an image, a camera or a size.
    void Setup();
    /// Of the next texture, in pixels.
    Vector2Int GetSize() const;
    const Ref<RenderTexture>& GetRenderTexture() const { return renderTexture; }
    const Ref<RectTransform>& ImageTransform() const;

    /// Where on the image, in world space, a point of the rendered scene is shown; at its edge if out of
    /// view.
    Vector3 GetWorldPositionInImage(Vector3 point) const;
    /// In the rendering camera's axes.
    Vector3 GetWorldNormalInImage(Vector3 normal) const;
    /// From 1, when `target`'s forward axis points at the camera, to -1.
    float GetFacingCameraFactor(const Ref<Transform>& target) const;

    float scaleFactor = 1;  ///< Pixels of the texture to a unit of the image.

protected:
    void OnEnable() override;

private:
    Ref<RenderTexture> renderTexture;
    Ref<TextureImage> rawImage;
    Ref<Camera> renderingCamera;
    std::vector<Ref<Camera>> extraCameras;
    Ref<TextureImage> extraCopy;
    mutable Ref<RectTransform> it;
};
