/*
 * Opens a window in two steps: a press asks for the loading screen, and the window is popped once
 * that screen reports that it is open. The button is disabled from the press until a window of its
 * type closes. A tip may keep the button hidden at creation.
 */
#include "game/frontend/world_map/popup_window_button.h"

#include "engine/data/describe.h"
#include "engine/ui/selectable.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/windows/popup_base_window.h"
#include "game/floor/score/score_system.h"
#include "game/flow/levels/customer_level.h"
#include "game/guidance/tips/tip_definition.h"

void PopupWindowButtonBase::Describe(Type<PopupWindowButtonBase>& type) {
    type.Field("myButton", &PopupWindowButtonBase::myButton);
    type.Field("popupScenePath", &PopupWindowButtonBase::popupScenePath);
    type.Field("highlightTip", &PopupWindowButtonBase::highlightTip);
    type.Field("forceVisibleWhenHasResult", &PopupWindowButtonBase::forceVisibleWhenHasResult);
}
REGISTER_TYPE(PopupWindowButtonBase);

void PopupWindowButtonBase::OnCreate() {
    {
        // The registering context lasts for this block only, so subclasses add their own listeners
        // inside it, through AwakeRegisterEvents.
        const auto events = GameEventSystem::Context(this);
        events->onClosedPopup.AddListener({this, &PopupWindowButtonBase::Closed});
        AwakeRegisterEvents(events);
    }
    if (!highlightTip) {
        return;
    }
    if (const Ref<IHighlighterTip> highlighter = highlightTip.As<IHighlighterTip>()) {
        highlighter->SetHighlightTarget(myButton->Owner());
    }
    if (!highlightTip->Triggered() && !ScoreSystem::HasLevelResult(forceVisibleWhenHasResult)) {
        myButton->Owner()->SetActive(false);
    }
}

void PopupWindowButtonBase::OnEnable() {
    myButton->onClick.AddListener({this, &PopupWindowButtonBase::OnPressed});
}

void PopupWindowButtonBase::OnDisable() {
    myButton->onClick.RemoveAllListeners();
}

void PopupWindowButtonBase::OnDestroy() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void PopupWindowButtonBase::OnPressed() {
    myButton->SetInteractable(false);
    // Added on the press, not on enabling, because other loading screens raise the same event and
    // must not open this window.
    GameEventSystem::Events().loadingScreenOpened.AddListener(
        {this, &PopupWindowButtonBase::OnLoadingScreenOpened}, this);
    GameEventSystem::Events().requestOpenLoadingScreen.Invoke();
}

void PopupWindowButtonBase::OnLoadingScreenOpened() {
    PopWindow();
    // Taken off after one use, or the next loading screen would pop the window again.
    GameEventSystem::Events().loadingScreenOpened.RemoveListener(
        {this, &PopupWindowButtonBase::OnLoadingScreenOpened}, this);
}

void PopupWindowButtonBase::Closed(Ref<PopupBaseWindow> window) {
    // Other pop-ups raise this event too; only a window of this button's type makes it pressable
    // again.
    if (window && window->GetType().IsA(WindowType())) {
        myButton->SetInteractable(true);
    }
}
