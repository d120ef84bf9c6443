#include "framework/services/windows/escape_input_check.h"

#include "engine/data/describe.h"
#include "engine/input/input.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/windows/popup_manager.h"

REGISTER_TYPE(EscapeInputCheck);

void EscapeInputCheck::OnUpdate() {
    if (!Input::WentUp(Key::Escape)) {
        return;
    }
    const std::vector<Ref<PopupBaseWindow>>& stack = PopupManager::stack();
    const auto top = std::find_if(stack.rbegin(), stack.rend(), [](const Ref<PopupBaseWindow>& popup) {
        return popup && !popup.As<UI_Blocker>();
    });
    if (top != stack.rend() && (*top)->CloseOnBackButton()) {
        (*top)->Close();
    } else {
        GameEventSystem::Events().OnBackButtonPressed.Invoke();
    }
}
