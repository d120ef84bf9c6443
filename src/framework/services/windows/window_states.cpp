/*
 * Turns the entering and leaving of animator states into a window's opening and closing callbacks.
 * Each behaviour keeps the window it found on entry, so that the exit call reaches the same one.
 */
#include "framework/services/windows/window_states.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"

REGISTER_TYPE(BaseWindowOpenedState);
REGISTER_TYPE(BaseWindowClosedState);

void BaseWindowOpenedState::OnStateEnter(const Ref<Animator>& animator, const AnimatorStateInfo&) {
    // A failed search is repeated at the next entry.
    if (!_w) {
        _w = animator->Find<BaseWindow>();
    }
    if (_w) {
        _w->OnOpening();
    } else {
        LogError("Animator " + animator->Name() + " has no BaseWindow component");
    }
}

void BaseWindowOpenedState::OnStateExit(const Ref<Animator>&, const AnimatorStateInfo&) {
    if (_w) {
        _w->OnOpened();
    }
}

void BaseWindowClosedState::OnStateEnter(const Ref<Animator>& animator, const AnimatorStateInfo&) {
    // Looked up afresh at every entry, through a virtual that a subclass may override.
    baseWindow = FindWindow(*animator);
    if (baseWindow) {
        baseWindow->OnClosing();
    }
}

void BaseWindowClosedState::OnStateExit(const Ref<Animator>&, const AnimatorStateInfo&) {
    if (baseWindow) {
        baseWindow->OnClosed();
    }
}

Ref<BaseWindow> BaseWindowClosedState::FindWindow(const Animator& animator) const {
    return animator.Find<BaseWindow>();
}
