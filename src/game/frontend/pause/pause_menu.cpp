/*
 * Runs the pause menu, which holds the game from OnOpening until OnClosed and leads to settings,
 * help, the map, a restart or the exit. The settings and help buttons switch the page in
 * TabManager, then set the current tab, which drives the expanding and its sound, and last name
 * the page on the ribbon. Commands that leave the level ask through Confirm, and a yes closes the
 * menu with the leaving action handed along. The music filter, the pause and the pointer block
 * reach beyond this window, so OnClosing and OnClosed undo them, or OnDestroy if the menu never
 * closed.
 */
#include "game/frontend/pause/pause_menu.h"

#include "engine/data/describe.h"
#include "engine/device/device.h"
#include "engine/scene/frame.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/audio/music_manager.h"
#include "framework/services/audio/sfx_singleton_player.h"
#include "framework/services/localization/text_localizer.h"
#include "framework/services/pointer/pointer_manager.h"
#include "framework/services/windows/dialogs.h"
#include "framework/services/windows/popup_list.h"
#include "framework/services/windows/popup_manager.h"
#include "game/flow/boot/config.h"
#include "game/flow/levels/levels_manifest.h"
#include "game/flow/scheduling/level_scheduler.h"
#include "game/frontend/pause/confirmation.h"
#include "game/frontend/pause/tab_manager.h"
#include "platform/pause/pause_manager.h"
#include "platform/sdk/publisher_settings.h"
#include "platform/sdk/sdk_bootstrap.h"

namespace {

constexpr float kMuffledMusic = 2000;  // Hertz.

// Relies on the numbering of CurrentTab: odd values expand the menu, so 3 does (3 % 2 = 1) and 2
// does not. A new tab must be numbered to suit.
bool IsExpanded(PauseMenu::CurrentTab tab) {
    return static_cast<int>(tab) % 2 != 0;
}

void UnmuffleMusic() {
    if (const Ref<MusicManager> music = MusicManager::Instance()) {
        music->ResetLowpassMusic();
    }
}

void GoToMap() {
    // The level is stopped before the map's load begins.
    LevelScheduler::StopCurrentLevel();
    LevelsManifest::LoadWorldMap();
}

}  // namespace

void PauseMenu::Describe(Type<PauseMenu>& type) {
    type.Field("supportButton", &PauseMenu::supportButton);
    type.Field("facebookButton", &PauseMenu::facebookButton);
    type.Field("facebookURL", &PauseMenu::facebookURL);
    type.Field("onTabsOpenedSFX", &PauseMenu::onTabsOpenedSFX);
    type.Field("onTabsClosedSFX", &PauseMenu::onTabsClosedSFX);
    type.Field("noKey", &PauseMenu::noKey);
    type.Field("yesKey", &PauseMenu::yesKey);
    type.Method("OnContinueButtonClicked", &PauseMenu::OnContinueButtonClicked);
    type.Field("ribbon", &PauseMenu::ribbon);
    type.Method("OnHowToPlayButtonClicked", &PauseMenu::OnHowToPlayButtonClicked);
    type.Method("OnSettingsButtonClicked", &PauseMenu::OnSettingsButtonClicked);
    type.Method("OnMissionsButtonClicked", &PauseMenu::OnMissionsButtonClicked);
    type.Method("OnOurGameClicked", &PauseMenu::OnOurGameClicked);
    type.Method("OnSupportButtonClicked", &PauseMenu::OnSupportButtonClicked);
    type.Method("OnFacebookButtonClicked", &PauseMenu::OnFacebookButtonClicked);
    type.Method("OpenCredits", &PauseMenu::OpenCredits);
    type.Method("OnGotoMapButtonClicked", &PauseMenu::OnGotoMapButtonClicked);
    type.Method("OnTryAgainButtonClicked", &PauseMenu::OnTryAgainButtonClicked);
    type.Method("OnQuitApplicationClicked", &PauseMenu::OnQuitApplicationClicked);
    DescribeSettings(type);
}
REGISTER_TYPE(PauseMenu);

void PauseMenu::ToggleOpenInCanvas(const Ref<Canvas>& canvas) {
    // The game pauses only as the menu begins to open, so a second request in that frame, such as the back
    // key with a tap on the pause button, would make a second menu that nothing closes.
    if (menu && menu->IsOpening() && !PauseManager::IsPaused()) {
        return;
    }
    // If the game is paused without a menu from here, the request does nothing.
    if (!PauseManager::IsPaused()) {
        menu = PopupManager::PopWindow<PauseMenu>(PopupManager::popupList()->pauseMenu, false, canvas);
    } else if (menu) {
        menu->Close();
    }
}

void PauseMenu::OnEnable() {
    FillControls();
    tabManager = FindInChildren<TabManager>();
    QueryLoginLogout();
}

// A menu that opens while its scene is being left is destroyed without ever closing.
void PauseMenu::OnDestroy() {
    // HoldGame(false) in OnClosed clears holdsGame, so a menu that closed normally releases
    // nothing here and cannot lift a pause that something else has set since.
    if (holdsGame && PopupManager::IsPlaying()) {
        UnmuffleMusic();
        HoldGame(false);
    }
    PopupBaseWindow::OnDestroy();
}

void PauseMenu::HoldGame(bool hold) {
    holdsGame = hold;
    PauseManager::SetIsPaused(hold);
    PointerManager::Block(PointerManager::Pause_Menu, hold);
}

void PauseMenu::SetExpanded(bool value) {
    // Going from one expanded tab to another changes nothing here, so neither the animation nor
    // the sound repeats.
    if (value != _expanded) {
        SetTrigger(value ? expandTriggerID : shrinkTriggerID);
        SFXSingletonPlayer::StaticPlay(value ? onTabsOpenedSFX : onTabsClosedSFX, audioMixerGroup);
        _expanded = value;
    }
}

void PauseMenu::SetCurrentTab(CurrentTab value) {
    // Choosing the open tab again closes it: settings while settings is current gives None.
    _ctab = value == _ctab ? CurrentTab::None : value;
    SetExpanded(IsExpanded(_ctab));
    if (_ctab == CurrentTab::None) {
        NamePage("");
    }
}

// The ribbon names the open page, as the command that opened it does, and the menu again once none is open.
void PauseMenu::NamePage(const std::string& key) {
    // Each title's own key is noted once, before the first change; noted later, it could be
    // another page's key and the menu's name would be lost.
    if (ribbonTitles.empty() && ribbon) {
        for (const Ref<TextLocalizer>& title : ribbon->FindAllInChildren<TextLocalizer>()) {
            ribbonTitles.emplace_back(title, title->localizationId);
        }
    }
    for (const auto& [title, own] : ribbonTitles) {
        title->localizationId = key.empty() ? own : key;
        title->Localize();
    }
}

void PauseMenu::NamePageAfter(std::string_view command) {
    // None may mean that the press has just closed its tab, and SetCurrentTab has then already
    // restored the menu's own name.
    if (_ctab == CurrentTab::None || !ribbon) {
        return;
    }
    const Ref<Transform> button = GetTransform()->FindChild(command);
    const Ref<TextLocalizer> label = button ? button->Owner()->FindInChildren<TextLocalizer>() : nullptr;
    NamePage(label ? label->localizationId : "");
}

// The tab comes as a pointer to a TabManager member, so the callers need not test whether the
// manager or the tab exists.
void PauseMenu::ChangeTab(Ref<CanvasGroup> TabManager::* tab) {
    if (tabManager && (*tabManager).*tab) {
        tabManager->ChangeTab((*tabManager).*tab);
    }
}

void PauseMenu::OnContinueButtonClicked() {
    SetCurrentTab(CurrentTab::None);
    GameEventSystem::Events().pauseClicked.Invoke();
}

void PauseMenu::OnHowToPlayButtonClicked() {
    ChangeTab(&TabManager::howToPlayTab);
    GameEventSystem::Events().howToPlayPressed.Invoke();
    // Must come before NamePageAfter, which reads the tab set here to see whether a page is open.
    SetCurrentTab(CurrentTab::Howto);
    NamePageAfter(kHowToCommand);
}

void PauseMenu::OnSettingsButtonClicked() {
    ChangeTab(&TabManager::settingsTab);
    SetCurrentTab(CurrentTab::settings);
    NamePageAfter(kSettingsCommand);
}

void PauseMenu::OnMissionsButtonClicked() {
    ChangeTab(&TabManager::missionsTab);
    NamePageAfter(kMissionsCommand);
}

void PauseMenu::OnSupportButtonClicked() {
    GameEventSystem::Events().supportButtonClicked.Invoke();
    SetCurrentTab(CurrentTab::None);
}

void PauseMenu::OnFacebookButtonClicked() {
    SetCurrentTab(CurrentTab::None);
    Device::OpenLink(facebookURL);
}

void PauseMenu::OpenCredits() {
    // Once fully open, this menu listens for the event itself and closes.
    GameEventSystem::Events().creditsClicked.Invoke();
}

void PauseMenu::OnGotoMapButtonClicked() {
    Confirm("GUI_BackToMap_Title", "GUI_BackToMap_Content", {this, [this] { CloseAndLeave(GoToMap); }});
}

void PauseMenu::OnTryAgainButtonClicked() {
    Confirm("GUI_TryAgain_Title", "GUI_TryAgain_Content",
            {this, [this] { CloseAndLeave(LevelScheduler::RestartLevel); }});
}

void PauseMenu::OnQuitApplicationClicked() {
    Confirm("GUI_Quit_Title", "GUI_Quit_Content", Frame::RequestQuit);
}

void PauseMenu::Confirm(const std::string& titleKey, const std::string& messageKey, const Action<>& onYes) {
    SetCurrentTab(CurrentTab::None);
    // Kept so that Close can dismiss a question still on screen before the menu goes.
    popupDialog = Confirmation{titleKey, messageKey, noKey, yesKey}.Ask(onYes);
}

void PauseMenu::CloseAndLeave(Action<> leave) {
    GameEventSystem::Events().pauseMenuAlpha.Invoke(0);
    Close(std::move(leave));
}

void PauseMenu::Close() {
    // A pending onClosed means that a close with an action to follow is under way, and another
    // request must not disturb it.
    if (onClosed) {
        return;
    }
    if (popupDialog && popupDialog->IsShown()) {
        popupDialog->Close({this, [this] { PopupBaseWindow::Close(); }});
    } else {
        PopupBaseWindow::Close();
    }
}

void PauseMenu::OnLoaded() {
    PopupBaseWindow::OnLoaded();
    // The link must be settled by OnOpening, which hides the button if it is still empty.
    if (facebookURL.empty()) {
        facebookURL = PublisherSettings::Load()->newsURL;
    }
}

void PauseMenu::OnOpening() {
    HoldGame(true);
    // The music is muffled only while a level exists; over the main menu it plays on as before.
    if (const Ref<MusicManager> music = MusicManager::Instance(); music && LevelScheduler::Exists()) {
        music->LowPassMusic(kMuffledMusic);
    }
    const bool links = !VRAX::Config::Instance()->disableExternalLinks;
    supportButton->SetActive(links && SdkBootstrap::OffersSupport());
    facebookButton->SetActive(links && !facebookURL.empty());
    PopupBaseWindow::OnOpening();
}

void PauseMenu::OnOpened() {
    PopupBaseWindow::OnOpened();
    GameEventSystem::Events().creditsClicked.AddListener({this, [this] { Close(); }}, this);
    GameEventSystem::Events().localizationChanged.AddListener({this, [this] { ShowVersion(); }}, this);
}

void PauseMenu::OnClosing() {
    PopupBaseWindow::OnClosing();
    // The music clears as the closing begins, while the game stays held until OnClosed.
    UnmuffleMusic();
    GameEventSystem::UnregisterFromAllEvents(this);
}

void PauseMenu::OnClosed() {
    GameEventSystem::Events().pauseMenuAlpha.Invoke(1);
    // The game is released before the base class handles the closing, so whatever that sets off
    // meets a game no longer held by this menu.
    HoldGame(false);
    PopupBaseWindow::OnClosed();
    // Cleared last, since Close refuses to act while it is set.
    onClosed = nullptr;
}
