#pragma once

#include "framework/core/components/qxf_component.h"

namespace engine {
class Image;
class Material;
}  // namespace engine

/// Freezes the screen into an image, filtered twice, as a backdrop.
class CaptureAndDisplay : public QXFComponent {
public:
    static void Describe(Type<CaptureAndDisplay>& type);
    /// Shows or hides the backdrop of the one that was enabled last.
    static void ToggleBlur();

    void CaptureWithMaterial(Ref<Material> material);

protected:
    void OnEnable() override;

private:
    Routine Capture();

    static inline Ref<CaptureAndDisplay> instance;

    Ref<Image> targetImage;
    Ref<Material> applyForCapture;
    Ref<Material> applyForDisplay;
};
