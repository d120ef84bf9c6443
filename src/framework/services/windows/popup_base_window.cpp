/*
 * Ties a window's opening and closing to the pop-up stack, its sounds, the loading screen and the
 * events that tell others of it. Open() lists the window with PopupManager and OnClosed() takes it
 * off; OnDestroy() does so for a window that goes without closing, and isOnStack keeps the two
 * from doing it twice. DrawAt() lends the canvas an order that the manager picks. The blocker is
 * built on the same class and also blocks the pointer.
 */
#include "framework/services/windows/popup_base_window.h"

#include "engine/data/describe.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/audio/sfx_singleton_player.h"
#include "framework/services/pointer/pointer_manager.h"
#include "framework/services/windows/popup_manager.h"

void PopupBaseWindow::Describe(Type<PopupBaseWindow>& type) {
    type.Field("isFullScreen", &PopupBaseWindow::isFullScreen);
    type.Field("closeOnBackButton", &PopupBaseWindow::closeOnBackButton);
    type.Field("usesLoadingScreen", &PopupBaseWindow::usesLoadingScreen);
    type.Field("usesBlocker", &PopupBaseWindow::usesBlocker);
    type.Field("blockerColor", &PopupBaseWindow::blockerColor);
    type.Field("closeOnNewScene", &PopupBaseWindow::closeOnNewScene);
    type.Field("audioMixerGroup", &PopupBaseWindow::audioMixerGroup);
    type.Field("onOpenedSFX", &PopupBaseWindow::onOpenedSFX);
    type.Field("onClosedSFX", &PopupBaseWindow::onClosedSFX);
    type.Field("onClickedSFX", &PopupBaseWindow::onClickedSFX);
    type.Field("closeButtons", &PopupBaseWindow::closeButtons);
    type.Field("enforceScreenRatio", &PopupBaseWindow::enforceScreenRatio);
}
REGISTER_TYPE(PopupBaseWindow);

void PopupBaseWindow::OnCreate() {
    for (const Ref<Button>& button : closeButtons) {
        button->onClick.AddListener({this, [this] { Close(); }});
    }
    if (closeOnNewScene) {
        // Removed first, so a second OnCreate() does not subscribe twice.
        Scenes::Loaded().RemoveListener({this, &PopupBaseWindow::OnSceneLoaded});
        Scenes::Loaded().AddListener({this, &PopupBaseWindow::OnSceneLoaded});
    }
}

void PopupBaseWindow::OnDestroy() {
    if (isOnStack) {
        PopupManager::RemoveFromStack(this);
    }
    if (closeOnNewScene) {
        Scenes::Loaded().RemoveListener({this, &PopupBaseWindow::OnSceneLoaded});
    }
}

void PopupBaseWindow::OnQuit() {
    // From here on PopupManager neither lists nor removes windows, so the teardown leaves the
    // stack alone.
    PopupManager::applicationQuiting = true;
}

void PopupBaseWindow::Open() {
    // Without an open trigger the hooks, OnOpened() included, have run when this returns, before
    // the window is listed.
    BaseWindow::Open(nullptr);
    PopupManager::AddOnStack(this);
    isOnStack = true;
    GameEventSystem::Events().onOpenPopup.Invoke(this);
}

void PopupBaseWindow::OnOpening() {
    BaseWindow::OnOpening();
    PlayOnOpenedSFX();
}

void PopupBaseWindow::OnOpened() {
    BaseWindow::OnOpened();
    if (usesLoadingScreen) {
        PopupManager::HideLoadingScreen();
    }
}

void PopupBaseWindow::OnClosing() {
    BaseWindow::OnClosing();
    PlayOnClosedSFX();
}

void PopupBaseWindow::OnClosed() {
    // A level's teardown empties the stack before the windows of its screens close or go.
    if (std::exchange(isOnStack, false)) {
        PopupManager::RemoveFromStack(this);
    }
    GameEventSystem::Events().onClosedPopup.Invoke(this);
    // Comes last because it may destroy the owner; the listeners above see a stack without this
    // window.
    BaseWindow::OnClosed();
}

void PopupBaseWindow::SetVisible(bool visible) {
    // A request to show is turned into hiding while the window is kept, so the canvas that comes
    // on a frame after opening obeys it too.
    BaseWindow::SetVisible(visible && !PopupManager::KeptUnderDimmer(*this));
}

void PopupBaseWindow::DrawAt(std::optional<int> order) {
    const Ref<Canvas> canvas = myCanvas();
    if (!canvas) {
        return;
    }
    if (order) {
        // Saved on the first call alone: a later one would store the order lent here as the
        // template's.
        if (!ownSorting) {
            ownSorting = Sorting{canvas->overrideSorting, canvas->SortingOrder()};
        }
        canvas->overrideSorting = true;
        // A template that sorts itself is not lowered: with its order at 900, a request for 701
        // gives 900; one that does not override gets 701.
        canvas->SetSortingOrder(std::max(*order, ownSorting->overrides ? ownSorting->order : *order));
    } else if (ownSorting) {
        canvas->overrideSorting = ownSorting->overrides;
        canvas->SetSortingOrder(ownSorting->order);
        ownSorting.reset();
    }
}

void PopupBaseWindow::PlayOnClosedSFX() {
    SFXSingletonPlayer::StaticPlay(onClosedSFX, audioMixerGroup);
}

void PopupBaseWindow::PlayOnOpenedSFX() {
    SFXSingletonPlayer::StaticPlay(onOpenedSFX, audioMixerGroup);
}

void UI_Blocker::Describe(Type<UI_Blocker>& type) {
    type.Field("backgroundImage", &UI_Blocker::backgroundImage);
}
REGISTER_TYPE(UI_Blocker);

void UI_Blocker::Open() {
    PopupBaseWindow::Open();
    // The base call has put the blocker on top; the windows that stay above it are now lifted over
    // it again.
    PopupManager::SetUnblocableWindowsOnTop();
}

void UI_Blocker::OnOpened() {
    PopupBaseWindow::OnOpened();
    PointerManager::Block(PointerManager::Blocker_UI, true);
}

// Once the dim layer starts to fade it stands over the floor no more, as a closing pop-up's buttons take no
// taps: the floor wakes in the frame the last pop-up is gone, not when the fade has ended.
void UI_Blocker::OnClosing() {
    PopupBaseWindow::OnClosing();
    PointerManager::Block(PointerManager::Blocker_UI, false);
}

void UI_Blocker::OnClosed() {
    // RemoveFromStack() returns at once for a blocker; the manager moves its entry by itself.
    PopupBaseWindow::OnClosed();
    PointerManager::Block(PointerManager::Blocker_UI, false);
}

void UI_Blocker::SetColor(Color color) {
    if (backgroundImage) {
        backgroundImage->SetColor(color);
    }
}
