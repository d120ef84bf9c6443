#pragma once

#include "framework/core/components/qxf_component.h"
#include "framework/services/windows/popup_base_window.h"

namespace engine {
class Label;
}
class BasePopupDialog;
class CreditsWindow;
class ProfileWindow;

/// Greets the player, and leads to the game, the profiles, the settings and the credits. The back key asks
/// whether to leave the game.
class MainMenuWindow : public PopupBaseWindow {
public:
    static void Describe(Type<MainMenuWindow>& type);

    /// Plays the intro instead, if there is one, until the first level has been won.
    void GotoWorldMap();
    void OpenProfileWindow();
    void OpenPauseMenu();
    void OnMoreGames();

    void OnOpening() override;
    void OnOpened() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshGreeting();
    void StartCredits();
    void AskToQuit();
    /// Opens a window unless `opened` still holds one, which it does until that is done.
    template <class Window>
    void OpenOnce(Ref<Window>& opened, const Ref<PopupBaseWindow>& source);

    Ref<Label> welcomeText;
    std::string profileName = "%player%";  ///< The greeting's key.
    Ref<SceneObject> collectorsEditionLogo;
    Ref<SceneObject> VRAXLogo;
    Ref<CreditsWindow> creditsWindow;
    Ref<ProfileWindow> profileWindow;
    Ref<BasePopupDialog> quitQuestion;
};

/// In the main menu's scene: owns its window, and answers the pause request there.
class MainMenuLauncher : public QXFComponent {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine OpenMenu();
    bool TryToOpen();

    Ref<MainMenuWindow> mainMenuWindow;
};
