#include "game/cinematics/popups/cine_popup_window.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/ui/canvas.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/windows/popup_manager.h"

REGISTER_TYPE(CinePopupWindow);
REGISTER_TYPE(TypewriterClosedState);

void CinePopupWindow::OnEnable() {
    const auto events = GameEventSystem::Context(this);
    events->cinematicSkipped.AddListener({this, [this] { Close(); }});
}

void CinePopupWindow::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
    if (std::exchange(steppedBack, false) && myCanvas()) {
        myCanvas()->SetEnabled(true);
    }
}

void CinePopupWindow::OnUpdate() {
    const Ref<Canvas> canvas = myCanvas();
    if (!canvas) {
        return;
    }
    if (IsDimmed()) {
        if (canvas->IsEnabled()) {
            canvas->SetEnabled(false);
            steppedBack = true;
        }
    } else if (std::exchange(steppedBack, false)) {
        canvas->SetEnabled(true);
    }
}

bool CinePopupWindow::IsDimmed() const {
    const std::vector<Ref<PopupBaseWindow>>& stack = PopupManager::stack();
    const auto self = std::ranges::find_if(
        stack, [this](const Ref<PopupBaseWindow>& window) { return window.Get() == this; });
    return self != stack.end() && std::any_of(self + 1, stack.end(), [](const Ref<PopupBaseWindow>& window) {
               return window && window->UsesBlocker() && window->IsShown();
           });
}

Ref<BaseWindow> TypewriterClosedState::FindWindow(const Animator& animator) const {
    return animator.Find<CinePopupWindow>();
}
