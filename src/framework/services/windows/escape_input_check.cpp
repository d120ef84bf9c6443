/*
 * Remembers which pop-up was on top when the key went down and acts on release just when the same
 * one, or none both times, is on top.
 */
#include "framework/services/windows/escape_input_check.h"

#include "engine/data/describe.h"
#include "engine/input/input.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/windows/popup_manager.h"

REGISTER_TYPE(EscapeInputCheck);

Ref<PopupBaseWindow> EscapeInputCheck::TopPopup() {
    const std::vector<Ref<PopupBaseWindow>>& stack = PopupManager::stack();
    const auto top = std::find_if(stack.rbegin(), stack.rend(), [](const Ref<PopupBaseWindow>& popup) {
        // Destroyed entries and the dim layer are no target for the key.
        return popup && !popup.As<UI_Blocker>();
    });
    return top != stack.rend() ? *top : nullptr;
}

void EscapeInputCheck::OnUpdate() {
    if (Input::WentDown(Key::Escape)) {
        isPressed = true;
        topAtPress = TopPopup();
    }
    // A release without a press seen here is ignored; the exchange also ends the press.
    if (!Input::WentUp(Key::Escape) || !std::exchange(isPressed, false)) {
        return;
    }
    const Ref<PopupBaseWindow> top = TopPopup();
    if (top != topAtPress) {
        return;
    }
    if (top && top->CloseOnBackButton()) {
        top->Close();
    } else {
        GameEventSystem::Events().OnBackButtonPressed.Invoke();
    }
}
