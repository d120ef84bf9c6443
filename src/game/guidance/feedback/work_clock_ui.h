#pragma once

#include "framework/core/components/qxf_component.h"

namespace engine {
class Image;
}

/// Turns once while a customer works, and then destroys its canvas.
class WorkClock_UI : public QXFComponent {
public:
    static void Describe(Type<WorkClock_UI>& type);

    // Milliseconds of level time, set by whoever makes it.
    int StartTime = 0;
    int EndTime = 0;

protected:
    void OnUpdate() override;

private:
    Ref<Image> filledImage;
    Ref<SceneObject> clockPointer;
};
