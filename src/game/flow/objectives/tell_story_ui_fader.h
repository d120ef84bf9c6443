#pragma once

#include "framework/core/components/qxf_component.h"

namespace engine {
class CanvasGroup;
}

/// Fades the canvas group of its object out for as long as a story is told.
class TellStoryUIFader : public QXFComponent {
public:
    static void Describe(Type<TellStoryUIFader>& type);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTellStoryStarted() { StartFade(1, 0); }
    void OnTellStoryFinished() { StartFade(0, 1); }
    void OnClearLevel();
    void StartFade(float startAlpha, float endAlpha);
    /// The alphas are shares of the one that the group was created with.
    Routine Fade(float startAlpha, float endAlpha);
    void SetUsable(bool usable);

    int fadeDuration = 500;  ///< Milliseconds of real time.
    bool debug = false;
    Ref<CanvasGroup> canvasGroup;
    float originalAlpha = 1;
    RoutineHandle fading;
};
