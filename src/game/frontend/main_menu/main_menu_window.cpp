/*
 * Runs the main menu: a launcher in its scene opens the window and destroys it when disabled, and
 * the window turns its buttons into events, pop-ups or a load. Credits and settings go by way of
 * events, so creditsClicked raised elsewhere, as by the pause menu, also arrives here. Play leads
 * to either the intro or the world map, depending on saved flags and the result of the first
 * level. The greeting is written again when the profile, its name or the language changes.
 */
#include "game/frontend/main_menu/main_menu_window.h"

#include "engine/data/describe.h"
#include "engine/scene/frame.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/saves/player_data.h"
#include "framework/services/localization/localization.h"
#include "framework/services/windows/dialogs.h"
#include "framework/services/windows/popup_list.h"
#include "framework/services/windows/popup_manager.h"
#include "game/floor/score/score_system.h"
#include "game/flow/boot/config.h"
#include "game/flow/boot/game_start.h"
#include "game/flow/levels/levels_manifest.h"
#include "game/flow/parameters/game_parameters.h"
#include "game/frontend/credits/credits_window.h"
#include "game/frontend/pause/confirmation.h"
#include "game/frontend/pause/pause_menu.h"
#include "game/frontend/profiles/player_name.h"
#include "game/frontend/profiles/profile_window.h"
#include "game/frontend/profiles/shown_profile_name.h"

namespace {

// No first level counts as not done, and a level without a result is judged by a default
// LevelResult.
bool IsFirstLevelDone() {
    const Ref<Level> level = GameStart::FirstGameplayLevel();
    return level && ScoreSystem::GetLevelResult(level).value_or(LevelResult()).finished;
}

}  // namespace

void MainMenuWindow::Describe(Type<MainMenuWindow>& type) {
    type.Field("welcomeText", &MainMenuWindow::welcomeText);
    type.Field("profileName", &MainMenuWindow::profileName).Annotate(LocalizedTextAttribute{});
    type.Field("collectorsEditionLogo", &MainMenuWindow::collectorsEditionLogo);
    type.Field("VRAXLogo", &MainMenuWindow::VRAXLogo);
    type.Method("GotoWorldMap", &MainMenuWindow::GotoWorldMap);
    type.Method("OpenProfileWindow", &MainMenuWindow::OpenProfileWindow);
    type.Method("OpenPauseMenu", &MainMenuWindow::OpenPauseMenu);
    type.Method("OnMoreGames", &MainMenuWindow::OnMoreGames);
}
REGISTER_TYPE(MainMenuWindow);

void MainMenuWindow::OnEnable() {
    GameEventSystem::Events().creditsClicked.AddListener({this, &MainMenuWindow::StartCredits}, this);
    GameEventSystem::Events().OnBackButtonPressed.AddListener({this, &MainMenuWindow::AskToQuit}, this);
}

// The back key comes here when no pop-up above the menu takes it.
void MainMenuWindow::AskToQuit() {
    const std::vector<Ref<PopupBaseWindow>>& stack = PopupManager::stack();
    // Searches from the top of the stack past empty entries and UI_Blocker windows; only if the
    // first window left is this menu does the key belong to it. With a profile window on top,
    // nothing is asked.
    const auto top = std::ranges::find_if(
        stack.rbegin(), stack.rend(),
        [](const Ref<PopupBaseWindow>& popup) { return popup && !popup.As<UI_Blocker>(); });
    // A question still shown is not asked twice. The test for rend() must come before the
    // dereference.
    if ((quitQuestion && quitQuestion->IsShown()) || top == stack.rend() || *top != this) {
        return;
    }
    quitQuestion = Confirmation{"GUI_Quit_Title", "GUI_Quit_Content"}.Ask(Frame::RequestQuit);
}

void MainMenuWindow::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void MainMenuWindow::OnOpening() {
    GameEventSystem::Events().mainMenuOpened.Invoke();
    collectorsEditionLogo->SetActive(VRAX::Config::Instance()->isCollectorsEdition);
    VRAXLogo->SetActive(!VRAX::Config::Instance()->disableExternalLinks);
    PopupBaseWindow::OnOpening();
    // OnDisable removes these along with the listeners of OnEnable, since it unregisters this
    // object from all events.
    const auto events = GameEventSystem::Context(this);
    events->onProfileSelected.AddListener({this, &MainMenuWindow::RefreshGreeting});
    events->onProfileRenamed.AddListener({this, &MainMenuWindow::RefreshGreeting});
    events->localizationChanged.AddListener({this, &MainMenuWindow::RefreshGreeting});
}

void MainMenuWindow::OnOpened() {
    PopupBaseWindow::OnOpened();
    RefreshGreeting();
}

void MainMenuWindow::RefreshGreeting() {
    if (!welcomeText) {
        return;
    }
    const std::string shown = ShownProfileName(PlayerData::CurrentProfileIndex());
    const std::string name = shown.empty() ? GameParameters::Instance()->DefaultProfileName() : shown;
    // The name goes through RichText::Literal before the underline tags are added, so the tags
    // stay outside it and still work as markup.
    welcomeText->SetText(
        WithPlayerName(Localization::Localize(profileName), "<u>" + RichText::Literal(name) + "</u>"));
    welcomeText->Owner()->SetActive(true);
}

template <class Window>
void MainMenuWindow::OpenOnce(Ref<Window>& opened, const Ref<PopupBaseWindow>& source) {
    if (opened) {
        return;
    }
    opened = PopupManager::PopWindow<Window>(source);
    // The listener holds a reference to the member itself, so clearing it allows the next opening.
    // The member is emptied first and its old value kept for the call, because RemoveAllListeners
    // also drops this very listener.
    opened->onDone.AddListener(
        {this, [&opened] { std::exchange(opened, nullptr)->onDone.RemoveAllListeners(); }});
}

void MainMenuWindow::StartCredits() {
    OpenOnce(creditsWindow, PopupManager::popupList()->creditsWindow);
}

void MainMenuWindow::OpenProfileWindow() {
    OpenOnce(profileWindow, PopupManager::popupList()->profileWindow);
}

void MainMenuWindow::GotoWorldMap() {
    // Without an intro both flags are saved at once, and the map loads. With one, a missing
    // PLAYED_INTRO_KEY plays it; a present key leads to the map only if the first level is done,
    // else both flags go and the intro plays again.
    const bool introExists = LevelsManifest::HasAsset() && LevelsManifest::Instance()->introLevel;
    if (!introExists) {
        PlayerData::SaveInt(GameStart::STARTED_INTRO_KEY, 1);
        PlayerData::SaveInt(GameStart::PLAYED_INTRO_KEY, 1);
    }
    bool playsIntro = introExists && !PlayerData::HasKey(GameStart::PLAYED_INTRO_KEY);
    // Only the intro would save the flags again, and without them a launch skips the main menu.
    if (introExists && !playsIntro && !IsFirstLevelDone()) {
        PlayerData::Delete(GameStart::PLAYED_INTRO_KEY);
        PlayerData::Delete(GameStart::STARTED_INTRO_KEY);
        playsIntro = true;
    }
    if (playsIntro) {
        GameStart::Instance()->PlayGameIntro("launch");
    } else {
        LevelsManifest::LoadWorldMap();
    }
}

void MainMenuWindow::OpenPauseMenu() {
    // MainMenuLauncher listens for this event and passes it to PauseMenu::OnPauseClicked.
    GameEventSystem::Events().pauseClicked.Invoke();
}

void MainMenuWindow::OnMoreGames() {
    GameEventSystem::Events().vraxAppClicked.Invoke();
}

REGISTER_TYPE(MainMenuLauncher);

void MainMenuLauncher::OnEnable() {
    StartRoutine(OpenMenu());
    GameEventSystem::Events().pauseClicked.AddListener({this, &PauseMenu::OnPauseClicked}, this);
}

void MainMenuLauncher::OnDisable() {
    if (mainMenuWindow) {
        Destroy(mainMenuWindow->Owner());
    }
    GameEventSystem::UnregisterFromAllEvents(this);
}

Routine MainMenuLauncher::OpenMenu() {
    if (!TryToOpen()) {
        // A first attempt that yields no window is repeated once, a frame later; a second failure
        // is not retried.
        co_await NextFrame();
        TryToOpen();
    }
}

bool MainMenuLauncher::TryToOpen() {
    const bool strictTypeReuse = static_cast<bool>(Find<Canvas>());
    mainMenuWindow =
        PopupManager::PopWindow<MainMenuWindow>(PopupManager::popupList()->mainMenuWindow, strictTypeReuse);
    return static_cast<bool>(mainMenuWindow);
}
