#pragma once

#include "framework/core/components/qxf_component.h"
#include "platform/ratio/application_parameters.h"

class CameraGroup;

/// Watches the screen's shape during a level. It opens the shift's bar, sizes the cameras and projects the
/// room: first inside `levelLoaded`, and again whenever the shape changes.
class ScreenRatio : public QXFComponent {
public:
    static constexpr float updateTime = 0.3f;  ///< Scaled seconds.

protected:
    void OnCreate() override;
    Routine Init() override;
    void OnDestroy() override;

private:
    void OnLevelLoaded() { StartRoutine(Poll()); }
    Routine Poll();
    void OnRatioChange(const ApplicationParameters::sScreenRatio& newRatio);
    void SwapBar(const Ref<GameBarUI>& barTemplate);

    Ref<GameBarUI> currentBarTemplate;
    float screenRatio = 0;
    float previousScreenRatio = -1;
    Ref<GameBarUI> currentBar;
    Ref<CameraGroup> cameraGroup;
};

/// At its start, narrows a window that is wider than the game allows.
class ScreenMaxRatio : public Component {
protected:
    void OnStart() override;
};
