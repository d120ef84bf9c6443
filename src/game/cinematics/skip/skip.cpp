/*
 * Shows and hides the skip panel and its two buttons as game events come in, and turns their
 * clicks into the events cinematicSkipped and dialogSkipped. The start of an intro, outro or told
 * story goes through ShowPanel, and the end of each through HidePanel, which also clears what the
 * cinematic left behind. In between, dialog, tutorial, popup and minigame events change only the
 * panel, its dialog button or its hold on touches. All listeners are added in OnEnable and removed
 * in OnDisable.
 */
#include "game/cinematics/skip/skip.h"

#include "engine/data/describe.h"
#include "engine/ui/selectable.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/buttons/non_drawing_graphic.h"
#include "game/cinematics/skip/seen_cine_levels.h"
#include "game/flow/levels/level.h"
#include "game/flow/scheduling/level_scheduler.h"

void Skip::Describe(Type<Skip>& type) {
    type.Field("SkipDialogPanel", &Skip::SkipDialogPanel);
    type.Field("SkipCutSceneButton", &Skip::SkipCutSceneButton);
    type.Field("SkipDialogButton", &Skip::SkipDialogButton);
    type.Field("hideSkipButtonDuration", &Skip::hideSkipButtonDuration);
}
REGISTER_TYPE(Skip);

// Without a current level nothing forbids the skip. With AfterFirstTime, a level whose intro has
// ended but whose outro has not gives true for the intro and false for the outro.
bool Skip::ShouldShow(bool intro) {
    const Ref<Level> level = LevelScheduler::CurrentLevel();
    if (!level) {
        return true;
    }
    switch (level->allowCineSkip) {
        case Level::AllowSkip::Always:
            return true;
        case Level::AllowSkip::AfterFirstTime:
            return SeenCineLevels::WasCineSeen(level->levelNumber) ||
                   (intro && SeenCineLevels::WasIntroSeen(level->levelNumber));
        default:
            return false;
    }
}

void Skip::OnEnable() {
    const auto events = GameEventSystem::Context(this);
    events->introStarted.AddListener({this, &Skip::OnIntroStarted});
    events->outroStarted.AddListener({this, &Skip::OnOutroStarted});
    for (GameEvent<>* ended : {&events->introFinished, &events->outroFinished, &events->tellStoryFinished}) {
        ended->AddListener({this, &Skip::HidePanel});
    }
    events->tellStoryStarted.AddListener({this, [this] { ShowPanel(SkipButton::Hide); }});
    events->dialogShown.AddListener({this, &Skip::OnDialogShown});
    events->cinematicPopupOpened.AddListener({this, &Skip::OnCinematicPopupOpened});
    events->tutorialBalloonOpened.AddListener({this, [this] {
                                                   SetPanelCatchesTouches(false);
                                                   ShowDialogButton(false);
                                               }});
    events->tutorialBalloonClosed.AddListener({this, [this] { SetPanelCatchesTouches(true); }});
    events->tutorialPreventSkip.AddListener({this, [this] { SetSkipPanel(true); }});
    events->OnPrecreditsPromotionShown.AddListener({this, [this] { SetSkipPanel(false); }});
    events->aboutToOpenMinigame.AddListener({this, &Skip::OnMinigameOpening});
    events->miniGameFinished.AddListener({this, &Skip::OnMinigameFinished});
    // Cleared on the event, not in the button's handler, so that a line skipped from elsewhere
    // also stops counting as pending.
    events->dialogSkipped.AddListener({this, [this] { linePending = false; }});
    SkipCutSceneButton->onClick.AddListener({this, &Skip::OnSkipCutScene});
    SkipDialogButton->onClick.AddListener({this, &Skip::OnSkipDialog});
}

void Skip::OnDisable() {
    // This does not reach the buttons' onClick, which are no events of that system; they are taken
    // off one by one below.
    GameEventSystem::UnregisterFromAllEvents(this);
    // The buttons may go first when the level frame is unloaded.
    if (SkipCutSceneButton) {
        SkipCutSceneButton->onClick.RemoveListener({this, &Skip::OnSkipCutScene});
    }
    if (SkipDialogButton) {
        SkipDialogButton->onClick.RemoveListener({this, &Skip::OnSkipDialog});
    }
}

void Skip::OnIntroStarted() {
    ShowPanel(ShouldShow(true) ? SkipButton::Show : SkipButton::Hide);
}

void Skip::OnOutroStarted() {
    ShowPanel(ShouldShow() ? SkipButton::Show : SkipButton::Hide);
}

void Skip::SetSkipPanel(bool shown) {
    SkipDialogPanel->SetActive(shown);
}

void Skip::ShowPanel(SkipButton state) {
    SetSkipPanel(true);
    // A delay still running from an earlier call would otherwise bring the button up too early, or
    // where this call hides it.
    showingButton.Stop();
    SkipCutSceneButton->Owner()->SetActive(false);
    // The default of 2500 gives a wait of 2.5 seconds; 0 or less shows the button at once.
    if (state == SkipButton::Show && hideSkipButtonDuration > 0) {
        showingButton = StartRoutine(ShowSkipButtonLater());
    } else if (state == SkipButton::Show) {
        SkipCutSceneButton->Owner()->SetActive(true);
    }
}

Routine Skip::ShowSkipButtonLater() {
    co_await Seconds(static_cast<float>(hideSkipButtonDuration) / 1000.f);
    SkipCutSceneButton->Owner()->SetActive(true);
}

void Skip::HidePanel() {
    showingButton.Stop();
    linePending = false;
    SkipCutSceneButton->Owner()->SetActive(true);
    ShowDialogButton(false);
    SetSkipPanel(false);
}

void Skip::ShowDialogButton(bool shown) {
    SkipDialogButton->Owner()->SetActive(shown);
}

void Skip::OnDialogShown() {
    linePending = true;
    ShowDialogButton(true);
}

void Skip::OnCinematicPopupOpened() {
    // A line that opened in the same frame still waits for its tap, and must keep its button.
    ShowDialogButton(linePending);
}

void Skip::SetPanelCatchesTouches(bool catches) {
    // With the raycast target off, touches pass through the panel to what lies beneath it, while
    // the panel itself stays active.
    if (const Ref<NonDrawingGraphic> graphic = SkipDialogPanel->Find<NonDrawingGraphic>()) {
        graphic->SetRaycastTarget(catches);
    }
}

void Skip::OnSkipCutScene() {
    SetSkipPanel(false);
    GameEventSystem::Events().cinematicSkipped.Invoke();
}

void Skip::OnSkipDialog() {
    // Hidden before the event goes out: if a listener shows the next line at once, OnDialogShown
    // brings the button back, and hiding it afterwards would undo that.
    ShowDialogButton(false);
    GameEventSystem::Events().dialogSkipped.Invoke();
}

void Skip::OnMinigameOpening(const Ref<MiniGame>& /*game*/) {
    if (LevelScheduler::IsPlayingCinematic()) {
        // Read before the panel is hidden, so that the end of the minigame restores a panel that
        // was shown and leaves a hidden one hidden.
        wasActiveAtMinigameStart = SkipDialogPanel->IsActiveSelf();
        SetSkipPanel(false);
    }
}

void Skip::OnMinigameFinished(const Ref<MiniGame>& /*game*/) {
    if (LevelScheduler::IsPlayingCinematic()) {
        SetSkipPanel(wasActiveAtMinigameStart);
    }
}
