#pragma once

#include "framework/core/prelude.h"

namespace engine {
class CanvasGroup;
}

/// The corner of the screen where objective effects dock. It takes no taps while a story has faded it out.
class ObjectivesFolder : public Component {
public:
    static void Describe(Type<ObjectivesFolder>& type);

    Ref<RectTransform> dockRect;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUiFade(bool fadedIn);

    Ref<CanvasGroup> thisCanvasGroup;
};
