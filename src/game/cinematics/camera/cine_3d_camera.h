#pragma once

#include "engine/animation/curve.h"
#include "framework/core/components/qxf_component.h"

namespace engine {
class Camera;
}

class CineBlackBarManager;

/// Fits the perspective camera of a cinematic's 3D shots to the screen's shape. Its object is named
/// "Cine3D_Camera", the name by which figures' shadows find it.
class Cine3DCamera : public QXFComponent {
public:
    enum class eFOVMethod { smallestAndHighestRatio = 0, animationCurve = 1 };

    /// The settings of the shot at one screen shape.
    struct Cine3DRatio {
        static void Describe(Type<Cine3DRatio>& type);

        float Aspect() const { return static_cast<float>(width) / static_cast<float>(height); }

        int width = 4;
        int height = 3;
        float FOV = 40;  ///< Degrees.
        float zOffset = 0;
        float blackStripesCanvasScale = 1;
        float backgroundScale = 1;
    };

    static void Describe(Type<Cine3DCamera>& type);

    /// Between the two reference shapes by the camera's own aspect.
    void AdaptZoomFromMinAndMaxRatio();
    /// By the curve at the screen's shape, with the overlay bars if asked.
    void AdaptZoomFromCurve();

    Ref<Camera> camera;
    eFOVMethod FOVSetup = eFOVMethod::smallestAndHighestRatio;
    Ref<RectTransform> blackStripesCanvas;
    Ref<Transform> backgroundAnchor;
    Cine3DRatio smallestRatio;
    Cine3DRatio highestRatio{21, 9};
    Curve ratioToFOVCurve;  ///< Degrees by width / height.
    bool useOverlayBlackBars = false;
    float additionalZoomFactor = 1;
    Ref<CineBlackBarManager> _blackBarManager;
    bool autoUpdateInEditor = true;  ///< For authoring tools; the game does not read it.

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<CineBlackBarManager> BlackBars();
};
