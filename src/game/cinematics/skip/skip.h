#pragma once

#include "framework/core/components/qxf_component.h"

namespace engine {
class Button;
class Graphic;
}  // namespace engine

class MiniGame;

/// The panel shown during a cinematic: one button skips the whole cinematic where the level allows it, the
/// other, as large as the screen, goes past the line on screen.
class Skip : public QXFComponent {
public:
    enum class SkipButton { Show, Hide };

    static void Describe(Type<Skip>& type);
    /// The level's rule: always, only once seen, or never. An intro counts as seen once it or the level's
    /// outro has ended; an outro once it has.
    static bool ShouldShow(bool intro = false);

    void SetSkipPanel(bool shown);
    /// The panel, with the cinematic skip button shown after a delay or not at all.
    void ShowPanel(SkipButton state);
    void HidePanel();
    /// What a minigame opened during a cinematic calls, and its end.
    void OnMinigameOpening(const Ref<MiniGame>& game);
    void OnMinigameFinished(const Ref<MiniGame>& game);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnIntroStarted();
    void OnOutroStarted();
    void OnSkipCutScene();
    void OnSkipDialog();
    void ShowDialogButton(bool shown);
    void OnDialogShown();
    void OnCinematicPopupOpened();
    void SetPanelCatchesTouches(bool catches);
    Routine ShowSkipButtonLater();

    Ref<SceneObject> SkipDialogPanel;
    Ref<Button> SkipCutSceneButton;
    Ref<Button> SkipDialogButton;
    int hideSkipButtonDuration = 2500;  ///< Milliseconds of game time.
    bool wasActiveAtMinigameStart = false;

    bool linePending = false;  ///< A pausing line waits for its tap.
    RoutineHandle showingButton;
};
