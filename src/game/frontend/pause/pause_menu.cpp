#include "game/frontend/pause/pause_menu.h"

#include "engine/data/describe.h"
#include "engine/scene/frame.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/audio/music_manager.h"
#include "framework/services/pointer/pointer_manager.h"
#include "framework/services/windows/dialogs.h"
#include "framework/services/windows/popup_list.h"
#include "framework/services/windows/popup_manager.h"
#include "game/flow/scheduling/level_scheduler.h"
#include "platform/pause/pause_manager.h"

namespace {

constexpr float kMuffledMusic = 2000;  // Hertz.
constexpr int kYes = 1;

}  // namespace

void PauseMenu::Describe(Type<PauseMenu>& type) {
    type.Field("noKey", &PauseMenu::noKey);
    type.Field("yesKey", &PauseMenu::yesKey);
    type.Method("OnContinueButtonClicked", &PauseMenu::OnContinueButtonClicked);
    type.Method("OnTryAgainButtonClicked", &PauseMenu::OnTryAgainButtonClicked);
    type.Method("OnQuitApplicationClicked", &PauseMenu::OnQuitApplicationClicked);
}
REGISTER_TYPE(PauseMenu);

void PauseMenu::ToggleOpenInCanvas(const Ref<Canvas>& canvas) {
    if (!PauseManager::IsPaused()) {
        menu = PopupManager::PopWindow<PauseMenu>(PopupManager::popupList()->pauseMenu, false, canvas);
    } else if (menu) {
        menu->Close();
    }
}

void PauseMenu::OnContinueButtonClicked() {
    GameEventSystem::Events().pauseClicked.Invoke();
}

void PauseMenu::OnTryAgainButtonClicked() {
    Confirm("GUI_TryAgain_Title", "GUI_TryAgain_Content", {this, &PauseMenu::TryAgain});
}

void PauseMenu::OnQuitApplicationClicked() {
    Confirm("GUI_Quit_Title", "GUI_Quit_Content", Frame::RequestQuit);
}

void PauseMenu::Confirm(const std::string& titleKey, const std::string& messageKey, Action<> onYes) {
    popupDialog = PopupManager::PopWindow(PopupManager::popupList()->dialogPopup);
    const Action<int> onClick(this, [this, onYes](int choice) { OnDialogAnswered(choice == kYes, onYes); });
    popupDialog->Init(onClick, titleKey, messageKey, {noKey, yesKey});
}

void PauseMenu::OnDialogAnswered(bool isYes, const Action<>& onYes) {
    popupDialog->Close({this, [this, isYes, onYes] {
                            popupDialog = nullptr;
                            if (isYes) {
                                onYes();
                            }
                        }});
}

void PauseMenu::TryAgain() {
    GameEventSystem::Events().pauseMenuAlpha.Invoke(0);
    Close(LevelScheduler::RestartLevel);
}

void PauseMenu::Close() {
    if (onClosed) {
        return;
    }
    if (popupDialog) {
        popupDialog->Close({this, [this] { PopupBaseWindow::Close(); }});
    } else {
        PopupBaseWindow::Close();
    }
}

void PauseMenu::OnOpening() {
    PauseManager::SetIsPaused(true);
    PointerManager::Block(PointerManager::Pause_Menu, true);
    if (const Ref<MusicManager> music = MusicManager::Instance(); music && LevelScheduler::Exists()) {
        music->LowPassMusic(kMuffledMusic);
    }
    PopupBaseWindow::OnOpening();
}

void PauseMenu::OnOpened() {
    PopupBaseWindow::OnOpened();
    GameEventSystem::Events().creditsClicked.AddListener({this, [this] { Close(); }}, this);
}

void PauseMenu::OnClosing() {
    PopupBaseWindow::OnClosing();
    if (const Ref<MusicManager> music = MusicManager::Instance()) {
        music->ResetLowpassMusic();
    }
    GameEventSystem::UnregisterFromAllEvents(this);
}

void PauseMenu::OnClosed() {
    GameEventSystem::Events().pauseMenuAlpha.Invoke(1);
    PauseManager::SetIsPaused(false);
    PointerManager::Block(PointerManager::Pause_Menu, false);
    PopupBaseWindow::OnClosed();
    onClosed = nullptr;
}
