/*
 * Drives the bar above a minigame: a countdown with heart markers, and a close button.
 * InitWithTimes sets up the timer and the button for a window, and UpdateWithTimeLeft then passes
 * the time on, but only once hasInit is set. The plain bar sets that flag when enabled, the ZQ bar
 * in BeginTimer. The timer turns the time into a wanted fill, which it either shows at once or
 * approaches frame by frame in UpdateFill.
 */
#include "game/investigation/minigames/hud/mini_game_top_bar_ui.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "game/investigation/minigames/mini_game_window.h"
#include "game/investigation/minigames/shared/minigame_clone_character.h"

void MiniGameTimer_UI::Describe(Type<MiniGameTimer_UI>& type) {
    type.Field("timerHeartTemplate", &MiniGameTimer_UI::timerHeartTemplate);
    type.Field("timerFillImage", &MiniGameTimer_UI::timerFillImage);
    type.Field("fillSpeed", &MiniGameTimer_UI::fillSpeed);
}
REGISTER_TYPE(MiniGameTimer_UI);

// Can be called again, as the markers of the last setup are destroyed first. A threshold of 30000
// in a total of 60000 puts its marker halfway along the bar; with a total of 0 the markers go to
// the right end.
void MiniGameTimer_UI::InitWithHeartTimes(const std::vector<int>& heartTimes, int total,
                                          const Ref<MiniGameTopBar_UI>& bar) {
    topBar = bar;
    totalTime = total;
    for (const auto& [time, marker] : hearts) {
        if (marker) {
            Destroy(marker);
        }
    }
    hearts.clear();
    // `left` and `right` are in the fill image's own space while the markers are placed, since
    // each marker's point is converted from there.
    const Rect area = timerFillImage->GetRect()->LocalRect();
    left = {area.x, area.y + area.height / 2};
    right = {area.x + area.width, left.y};
    if (timerHeartTemplate) {
        for (const int threshold : heartTimes) {
            if (hearts.contains(threshold)) {
                continue;  // Two markers would stand on one another; the content check reports it.
            }
            const Ref<SceneObject> marker = Instantiate(timerHeartTemplate, GetTransform(), Keep::Local);
            const float share =
                total > 0 ? Clamp01(static_cast<float>(threshold) / static_cast<float>(total)) : 1.f;
            // The fill's rectangle is in its own space; the markers stand in the timer's.
            const Vector3 onBar =
                timerFillImage->GetTransform()->ToWorld(Vector3(Lerp(left, right, share), 0));
            Vector3 local = GetTransform()->ToLocal(onBar);
            local.z = 0;
            marker->GetTransform()->SetLocalPosition(local);
            marker->SetName(Format("Heart{}", threshold));
            hearts[threshold] = marker;
        }
    }
    // From here on both ends are world points, which is what CursorPosition returns.
    left = Vector2(timerFillImage->GetTransform()->ToWorld(Vector3(left, 0)));
    right = Vector2(timerFillImage->GetTransform()->ToWorld(Vector3(right, 0)));
    timerFillImage->SetFillAmount(1);
    wantedFillAmount = 1;
    if (fillSpeed > 0) {
        StartRoutine(UpdateFill());
    }
}

void MiniGameTimer_UI::UpdateWithTimeLeft(int timeLeft) {
    for (const auto& [threshold, marker] : hearts) {
        if (!marker || marker->GetTransform()->ChildCount() == 0) {
            continue;
        }
        // A heart is still lit at exactly its threshold: with 30000, it is lit at 30000 and dark
        // at 29999. Only the children of the marker's first child are switched, so the marker
        // itself stays active.
        const bool lit = timeLeft >= threshold;
        for (const Ref<Transform>& visual : marker->GetTransform()->Child(0)->Children()) {
            visual->Owner()->SetActive(lit);
        }
    }
    wantedFillAmount = totalTime > 0 ? static_cast<float>(timeLeft) / static_cast<float>(totalTime) : 0.f;
    if (fillSpeed <= 0) {
        timerFillImage->SetFillAmount(wantedFillAmount);
    }
}

// Holds the fill until the bar's hasInit is set, then moves it by at most fillSpeed times the
// frame time. The min and max stop it at the goal: from 0.505 toward 0.5 with a step of 0.01 it
// lands on 0.5, not 0.495.
Routine MiniGameTimer_UI::UpdateFill() {
    while (!topBar || !topBar->HasInit()) {
        co_await NextFrame();
    }
    while (true) {
        const float now = timerFillImage->FillAmount();
        const float step = fillSpeed * Time::Delta();
        const float wanted = Clamp01(wantedFillAmount);
        timerFillImage->SetFillAmount(now < wanted ? std::min(now + step, wanted)
                                                   : std::max(now - step, wanted));
        co_await NextFrame();
    }
}

// Follows the fill as drawn, not the wanted one, so the point stays on the visible edge while the
// bar is catching up.
Vector2 MiniGameTimer_UI::CursorPosition() const {
    return Lerp(left, right, Clamp01(timerFillImage->FillAmount()));
}

void MiniGameTopBar_UI::Describe(Type<MiniGameTopBar_UI>& type) {
    type.Field("timer_UI", &MiniGameTopBar_UI::timer_UI);
    type.Field("closeButton", &MiniGameTopBar_UI::closeButton);
    type.Field("closeButtonAnimator", &MiniGameTopBar_UI::closeButtonAnimator);
    type.Field("nodeImage", &MiniGameTopBar_UI::nodeImage);
    type.Field("beginMinigame", &MiniGameTopBar_UI::beginMinigame);
    type.Method("CloseMinigame", &MiniGameTopBar_UI::CloseMinigame);
}
REGISTER_TYPE(MiniGameTopBar_UI);

void MiniGameTopBar_UI::OnEnable() {
    hasInit = true;
}

void MiniGameTopBar_UI::InitWithTimes(const std::vector<int>& heartTimes, int totalTime,
                                      const Ref<MiniGameWindow>& window) {
    if (!window->DisableTimer() && timer_UI) {
        timer_UI->InitWithHeartTimes(heartTimes, totalTime, this);
    }
    // Set before the return for a missing close button, because UpdateWithTimeLeft needs the
    // window even on such a bar.
    minigameWindow = window;
    if (!closeButton) {
        if (window->ManualQuit()) {
            LogError(window->Name() + " waits for a close button that its top bar does not have");
        }
        return;
    }
    closeButton->Owner()->SetActive(window->ManualQuit());
    // The button may be visible now, but it takes no taps until ActivateCloseButton.
    closeButton->SetInteractable(false);
    if (closeButtonAnimator) {
        closeButtonAnimator->SetEnabled(false);
    }
    // Removed before it is added, so that a second setup does not make one tap close the game
    // twice.
    closeButton->onClick.RemoveListener({this, &MiniGameTopBar_UI::CloseMinigame});
    closeButton->onClick.AddListener({this, &MiniGameTopBar_UI::CloseMinigame});
    if (window->ManualQuit() && window->GameplayAnimator()) {
        closeButton->GetTransform()->SetParent(window->GameplayAnimator()->GetTransform());
        closeButton->GetTransform()->MoveToLast();
    }
}

void MiniGameTopBar_UI::UpdateWithTimeLeft(int timeLeft) {
    if (hasInit && minigameWindow && !minigameWindow->DisableTimer() && timer_UI) {
        timer_UI->UpdateWithTimeLeft(timeLeft);
    }
}

// A tutorial that has been completed takes the ordinary way out below, like any other run.
void MiniGameTopBar_UI::CloseMinigame() {
    if (!minigameWindow) {
        return;
    }
    if (minigameWindow->IsInTutorial() && !minigameWindow->Completed()) {
        // Leaving a tutorial before its end wins nothing.
        minigameWindow->AbandonRun();
        return;
    }
    minigameWindow->OnGameFinished(false);
}

// Shows the button whether or not the window asked for a manual quit.
void MiniGameTopBar_UI::ActivateCloseButton() {
    if (!closeButton) {
        return;
    }
    closeButton->Owner()->SetActive(true);
    closeButton->SetInteractable(true);
    if (closeButtonAnimator) {
        closeButtonAnimator->SetEnabled(true);
    }
}

Vector2 MiniGameTopBar_UI::CursorPosition() const {
    return timer_UI ? timer_UI->CursorPosition() : Vector2();
}

void MiniGameTopBar_UI_ZQ::Describe(Type<MiniGameTopBar_UI_ZQ>& type) {
    type.Method("BeginTimer", &MiniGameTopBar_UI_ZQ::BeginTimer);
    type.Method("HideHero", &MiniGameTopBar_UI_ZQ::HideHero);
}
REGISTER_TYPE(MiniGameTopBar_UI_ZQ);

// Sets hasInit only for a window that has a timer and is not flagged as a tutorial; otherwise time
// updates go on being dropped. beginMinigame is set in every case, since the start does not depend
// on the countdown.
void MiniGameTopBar_UI_ZQ::BeginTimer() {
    if (minigameWindow && !minigameWindow->IsTutorialFlagged() && !minigameWindow->DisableTimer()) {
        hasInit = true;
    }
    beginMinigame = true;
}

// Does nothing when the window is not a Minigame_CloneCharacter.
void MiniGameTopBar_UI_ZQ::HideHero(float delay) {
    if (const Ref<Minigame_CloneCharacter> window = minigameWindow.As<Minigame_CloneCharacter>()) {
        window->HideHero(delay);
    }
}
