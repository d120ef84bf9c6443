/*
 * Declares the asset from which PopupManager takes its templates; it holds references and has no
 * logic of its own.
 */
#pragma once

#include "framework/core/references/scene_path.h"
#include "framework/services/windows/popup_base_window.h"

// A declaration is enough for the references here; code that uses the two dialogs includes
// dialogs.h.
class TextInputDialog;
class TextPopupDialog;

/// The templates of the game's pop-ups. Name the class when popping one of the game's own:
/// `PopupManager::PopWindow<PauseMenu>(PopupManager::popupList()->pauseMenu)`.
class PopupList : public Asset {
public:
    static void Describe(Type<PopupList>& type);

    Ref<PopupBaseWindow> pauseMenu;
    Ref<PopupBaseWindow> endOfCustomerLevelPopup;
    Ref<PopupBaseWindow> endOfChallengePopup;
    Ref<PopupBaseWindow> buyUpgradePopup;
    Ref<PopupBaseWindow> surveyPopup;
    Ref<PopupBaseWindow> mainMenuWindow;
    Ref<PopupBaseWindow> creditsWindow;
    Ref<PopupBaseWindow> endOfGameCreditsWindow;
    Ref<PopupBaseWindow> profileWindow;
    Ref<PopupBaseWindow> languageWindow;
    Ref<PopupBaseWindow> achievementNotificationWindow;
    Ref<PopupBaseWindow> cluePopup;
    // GetBlocker() makes the one dim layer from it on first need.
    Ref<UI_Blocker> Blocker;
    // Left unset, ShowInfo() calls its callback at once.
    Ref<TextPopupDialog> dialogPopup;
    Ref<TextInputDialog> inputPopup;
    std::vector<ScenePath> popupScenes;
};
