/*
 * Fills a label once with the localized text for a handheld device or for a mouse, and in
 * cinematics moves it by three animator triggers: show, hide and reset. The cinematic class runs
 * the base Init first, then finds its animator and subscribes to the game events; from there on
 * those events drive it, until OnDestroy unsubscribes. Each trigger is set only after the other
 * two are cleared, so that an older request still pending cannot play after the newer one. Showing
 * a line also lets the device sleep, and skipping the line keeps it awake again.
 */
#include "game/cinematics/skip/click_to_continue.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/device/device.h"
#include "engine/ui/label.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/localization/localization.h"

void ClickToContinue::Describe(Type<ClickToContinue>& type) {
    type.Field("handheldText", &ClickToContinue::handheldText);
    type.Field("mouseClickText", &ClickToContinue::mouseClickText);
    type.Field("label", &ClickToContinue::label);
}
REGISTER_TYPE(ClickToContinue);

void ClickToContinueCine::Describe(Type<ClickToContinueCine>& type) {
    type.Field("animator", &ClickToContinueCine::animator);
}
REGISTER_TYPE(ClickToContinueCine);

Routine ClickToContinue::Init() {
    // A label that is already set wins; the search is the fallback, and when it finds none, Init
    // ends without setting a text.
    if (!label) {
        label = FindInChildren<Label>(Search::All);
    }
    if (label) {
        label->SetText(Localization::Localize(Device::IsHandheld() ? handheldText : mouseClickText));
    }
    co_return;
}

Routine ClickToContinueCine::Init() {
    co_await ClickToContinue::Init();
    if (!animator) {
        animator = FindInChildren<Animator>(Search::All);
    }
    const auto events = GameEventSystem::Context(this);
    events->dialogShown.AddListener({this, &ClickToContinueCine::OnDialogShown});
    events->dialogSkipped.AddListener({this, &ClickToContinueCine::OnDialogSkipped});
    events->cinematicSkipped.AddListener({this, &ClickToContinueCine::OnCinematicSkipped});
    // A tutorial's line waits for its own buttons, or for the thing that it points at, not for any tap.
    events->tutorialBalloonOpened.AddListener({this, &ClickToContinueCine::HideLabel});
}

void ClickToContinueCine::OnDestroy() {
    GameEventSystem::UnregisterFromAllEvents(this);
    ClickToContinue::OnDestroy();
}

void ClickToContinueCine::OnDialogShown() {
    if (animator) {
        animator->ResetTrigger("reset");
        animator->ResetTrigger("hide");
        animator->SetTrigger("show");
    }
    // The line waits for a tap, which may be long.
    Device::SetKeepAwake(false);
}

void ClickToContinueCine::OnDialogSkipped() {
    HideLabel();
    Device::SetKeepAwake(true);
}

void ClickToContinueCine::HideLabel() {
    if (animator) {
        animator->ResetTrigger("reset");
        animator->ResetTrigger("show");
        animator->SetTrigger("hide");
    }
}

void ClickToContinueCine::OnCinematicSkipped() {
    if (animator) {
        animator->ResetTrigger("show");
        animator->ResetTrigger("hide");
        animator->SetTrigger("reset");
    }
}
