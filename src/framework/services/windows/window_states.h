#pragma once

#include "engine/animation/state_behaviour.h"
#include "framework/services/windows/base_window.h"

/// On the state that plays a window's opening; the window is open once that state is left.
class BaseWindowOpenedState : public StateBehaviour {
public:
    void OnStateEnter(const Ref<Animator>& animator, const AnimatorStateInfo& state) override;
    void OnStateExit(const Ref<Animator>& animator, const AnimatorStateInfo& state) override;

private:
    Ref<BaseWindow> _w;
};

/// On the state that plays a window's closing; the window is closed once that state is left.
class BaseWindowClosedState : public StateBehaviour {
public:
    void OnStateEnter(const Ref<Animator>& animator, const AnimatorStateInfo& state) override;
    void OnStateExit(const Ref<Animator>& animator, const AnimatorStateInfo& state) override;

protected:
    virtual Ref<BaseWindow> FindWindow(const Animator& animator) const;

private:
    Ref<BaseWindow> baseWindow;
};
