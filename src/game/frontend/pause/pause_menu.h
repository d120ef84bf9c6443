#pragma once

#include "framework/services/windows/popup_base_window.h"

class BasePopupDialog;

/// The pop-up that stops the game, from which the player goes on, tries again or quits.
class PauseMenu : public PopupBaseWindow {
public:
    static void Describe(Type<PauseMenu>& type);

    /// Closes the menu when the game is paused, and opens it otherwise. No canvas means the main one.
    static void ToggleOpenInCanvas(const Ref<Canvas>& canvas);
    static void OnPauseClicked() { ToggleOpenInCanvas({}); }

    void OnContinueButtonClicked();
    void OnTryAgainButtonClicked();
    void OnQuitApplicationClicked();

    using PopupBaseWindow::Close;
    void Close() override;
    void OnOpening() override;
    void OnOpened() override;
    void OnClosing() override;
    void OnClosed() override;

private:
    /// Asks, and calls `onYes` once the dialog has closed.
    void Confirm(const std::string& titleKey, const std::string& messageKey, Action<> onYes);
    void OnDialogAnswered(bool isYes, const Action<>& onYes);
    void TryAgain();

    static inline Ref<PauseMenu> menu;

    std::string noKey = "GUI_Global_No";
    std::string yesKey = "GUI_Global_Yes";
    Ref<BasePopupDialog> popupDialog;
};
