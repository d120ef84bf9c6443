#pragma once

#include "framework/services/windows/popup_base_window.h"
#include "framework/services/windows/window_states.h"

class CinePopupParameters;

/// A pop-up that a cinematic opens. It closes when the cinematic is skipped.
class CinePopupWindow : public PopupBaseWindow {
public:
    /// `clipLength` is in seconds.
    virtual void InitWithParameters(const Ref<CinePopupParameters>& /*parameters*/, double /*clipLength*/) {}

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// The closing hook of a cinematic's pop-up.
class TypewriterClosedState : public BaseWindowClosedState {
protected:
    Ref<BaseWindow> FindWindow(const Animator& animator) const override;
};
