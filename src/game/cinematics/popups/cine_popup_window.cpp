/*
 * Closes a cinematic's pop-up when the cinematic is skipped, listening only while the window is
 * enabled, and lets the closing state find its window through the animator.
 */
#include "game/cinematics/popups/cine_popup_window.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "framework/core/events/game_event_system.h"

REGISTER_TYPE(CinePopupWindow);
REGISTER_TYPE(TypewriterClosedState);

void CinePopupWindow::OnEnable() {
    const auto events = GameEventSystem::Context(this);
    events->cinematicSkipped.AddListener({this, [this] { Close(); }});
}

void CinePopupWindow::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

Ref<BaseWindow> TypewriterClosedState::FindWindow(const Animator& animator) const {
    return animator.Find<CinePopupWindow>();
}
