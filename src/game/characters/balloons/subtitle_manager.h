#pragma once

#include "framework/core/components/singleton.h"

namespace engine {
class Label;
}

/// Shows a line in the scene's subtitle window, in place of a balloon.
class SubtitleManager : public Singleton<SubtitleManager> {
public:
    static void Describe(Type<SubtitleManager>& type);

    /// Without `onClose`, the one that is still waiting stays.
    void OpenWithText(const std::string& line, bool pauses, Action<> onClose = {});
    void CloseSubtitle();
    bool IsOpened() const { return subtitleWindow->IsActive(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<SceneObject> subtitleWindow;
    Ref<Label> text;
    Action<> onSubtitleClose;
};
