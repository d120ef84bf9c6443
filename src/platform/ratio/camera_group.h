#pragma once

#include "framework/core/components/qxf_component.h"

namespace engine {
class Camera;
class Image;
}  // namespace engine

/// The world's cameras, which share one size that suits the screen, and the mask that fades their view.
class CameraGroup : public QXFComponent {
public:
    static void Describe(Type<CameraGroup>& type);

    void ResetBaseOrthographicSizeAndZoom();
    void ResetAfter(float seconds);
    /// Sets the base size.
    void SetOrthographicSize(float size);
    /// A factor above 1 zooms in. With `allowRetry`, a base size of zero is first reset.
    void SetZoom(float zoomFactor, bool allowRetry = true);
    void SetPosition(float x, float y);
    void SetMaskColor(Color color);

    std::vector<Ref<Camera>> cameras;
    float orthographicSize = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ClearMask() { SetMaskColor(Color::Clear()); }
    void ResizeCameras(float size);

    Ref<Image> cameraMask;
};
