/*
 * Opens the game's menus as a player would and checks what then shows on the screen, plays in the
 * mixer or stands in the saved profiles. The tests press buttons by invoking their click events,
 * let game time run so that windows and tabs can finish moving, and then look objects up by name.
 * Volume, pause state and profiles are reached through shared static services, so a test puts them
 * in the state it needs before it opens a window. The last test runs in a small world with levels
 * instead of on the bare canvas of the others.
 */
#include "engine/audio/audio_mixer.h"
#include "engine/device/preferences.h"
#include "engine/render/screen.h"
#include "engine/text/unicode.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"
#include "framework/core/saves/player_data.h"
#include "framework/services/audio/audio_manager.h"
#include "framework/services/windows/dialogs.h"
#include "framework/services/windows/popup_list.h"
#include "framework/services/windows/popup_manager.h"
#include "game/floor/score/score_system.h"
#include "game/flow/boot/config.h"
#include "game/flow/boot/game_start.h"
#include "game/flow/levels/small_world.h"
#include "game/frontend/credits/auto_scroll_rect.h"
#include "game/frontend/main_menu/main_menu_window.h"
#include "game/frontend/pause/pause_menu.h"
#include "game/frontend/profiles/profile_window.h"
#include "game/frontend/profiles/shown_profile_name.h"
#include "platform/pause/pause_manager.h"

namespace {

class MenusTest : public EngineTest {
protected:
    // The SDK flag is set before LoadObjects, so that the objects created there find it set
    // already. The two frames let the audio and the canvas start before a test asks for them.
    MenusTest() {
        VRAX::Config::Instance()->disableSDKs = true;
        LoadObjects(
            R"([{"template": "templates/audio"}, {"name": "MainCanvas", "rect": "fill", "components": {"Canvas": {}}}])");
        RunFrames(2);
    }

    // The pause click is a toggle: the first call opens the menu, and the same click again closes
    // it. The result is empty when the click opened no menu, as when the game is already paused by
    // something else.
    static Ref<PauseMenu> OpenPauseMenu() {
        PauseMenu::OnPauseClicked();
        RunSeconds(0.5f);
        return FindOfType<PauseMenu>();
    }

    static void Click(std::string_view button) {
        Named<Button>(button)->onClick.Invoke();
        RunSeconds(0.5f);
    }
};

TEST_F(MenusTest, OpeningTheSettingsShowsThemAndWritesNothing) {
    AudioManager::Instance()->ChangeGlobalMusicVolume(-28);
    OpenPauseMenu();
    // A volume of -28 shows as about 0.1 on the slider, and the slider's 0 is -80. The volume must
    // still be exactly -28 after opening, so giving the slider its start value must not send a
    // rounded one back.
    EXPECT_NEAR(Named<Slider>("Music")->GetValue(), 0.1, 0.001);
    EXPECT_EQ(AudioManager::Instance()->GetGlobalMusicVolume(), -28);
    EXPECT_FALSE(Preferences::Has("Quality"));
    EXPECT_FALSE(FindObject("Account"));

    Named<Slider>("Music")->SetValue(0);
    EXPECT_EQ(AudioManager::Instance()->GetGlobalMusicVolume(), -80);
    Named<Toggle>("FullScreen")->SetOn(true);
    Named<Toggle>("FullScreen")->SetOn(false);
    EXPECT_EQ(Screen::Size(), Vector2Int(1440, 810));
}

TEST_F(MenusTest, TheMusicIsMuffledWhileALevelIsPaused) {
    // A function and not a value, because the cutoff has to be read again after each opening and
    // closing.
    const auto cutoff = [] {
        return Assets::Load<AudioMixerGroup>("audio/groups:Music")->Get(AudioSetting::Lowpass);
    };
    // The pass without a level comes first, because the scheduler loaded in the second stays in
    // the scene. Without it the open menu leaves the cutoff at 22000; with it the cutoff drops to
    // 2000 and has to be back at 22000 half a second after closing.
    for (const bool inLevel : {false, true}) {
        if (inLevel) {
            LoadObjects(R"([{"name": "Scheduler", "components": {"LevelScheduler": {}}}])");
        }
        OpenPauseMenu();
        EXPECT_EQ(cutoff(), inLevel ? 2000 : 22000);
        PauseMenu::OnPauseClicked();
        RunSeconds(0.5f);
        EXPECT_EQ(cutoff(), 22000);
    }
}

TEST_F(MenusTest, TheCreditsRollAfterThreeSeconds) {
    PopupManager::PopWindow(PopupManager::popupList()->creditsWindow);
    const auto position = [] { return FindOfType<AutoScrollRect>()->NormalizedPosition(1); };
    RunSeconds(2.9f);
    EXPECT_FLOAT_EQ(position(), 1);
    RunSeconds(2);
    EXPECT_LT(position(), 1);
}

TEST_F(MenusTest, QuicklySwitchedTabsLeaveOneShownAndTheOpenOneClosesThePanel) {
    const Ref<PauseMenu> menu = OpenPauseMenu();
    menu->OnSettingsButtonClicked();
    // The switch comes 0.2 seconds after the first tab was asked for, so the settings may still be
    // fading in when they have to fade out again.
    RunSeconds(0.2f);
    menu->OnHowToPlayButtonClicked();
    RunSeconds(0.6f);
    EXPECT_EQ(Named<CanvasGroup>("SettingsTab")->Alpha(), 0);
    // Being invisible is not enough: a hidden group that still catches the pointer would take
    // clicks meant for the tab shown in its place.
    EXPECT_FALSE(Named<CanvasGroup>("SettingsTab")->catchesPointer);
    EXPECT_EQ(Named<CanvasGroup>("HowToTab")->Alpha(), 1);
    Click("HowTo");
    EXPECT_FALSE(menu->Expanded());
    EXPECT_FALSE(Named<CanvasGroup>("Tabs")->catchesPointer);
}

TEST_F(MenusTest, APauseWithoutAMenuIsLeftAloneAndClosingTakesTheQuestionAlong) {
    // The pause is set here without the menu, and a pause click then opens none. It has to be
    // lifted before the next click can open the menu.
    PauseManager::SetIsPaused(true);
    EXPECT_FALSE(OpenPauseMenu());
    PauseManager::SetIsPaused(false);
    OpenPauseMenu();
    Click("Quit");
    PauseMenu::OnPauseClicked();
    RunSeconds(1);
    EXPECT_FALSE(FindOfType<BasePopupDialog>());
    EXPECT_FALSE(PauseManager::IsPaused());
}

TEST_F(MenusTest, ATakenNameIsRedAndDeletingTheCurrentProfileSelectsTheLowest) {
    for (const auto& [index, name] : {std::pair(1, "Ann"), {3, "Bea"}, {4, "Cy"}}) {
        PlayerData::CreateProfile(index, name);
    }
    // The current profile lies between two others, so deleting 3 shows which one takes over: 1,
    // not 4.
    PlayerData::SetCurrentProfileIndex(3);
    ProfileWindow::SelectProfile();
    RunSeconds(0.5f);
    Click("Bea/Rename");
    const Ref<TextInputDialog> dialog = FindOfType<TextInputDialog>();
    EXPECT_TRUE(dialog->buttons[1]->Interactable());
    // Ann is the name of profile 1, so the second button must refuse it.
    dialog->SetText("Ann");
    EXPECT_FALSE(dialog->buttons[1]->Interactable());
    EXPECT_GT(Named<Label>("Typed")->GetColor().r, 0.8);
    // Cancelling keeps the name Bea, and the slots are named after their profiles, so the paths
    // below still find this one.
    Click("Cancel");

    Click("Bea/Delete");
    Click("GUI_ProfileMenu_Delete");
    EXPECT_EQ(PlayerData::CurrentProfileName(), "Ann");
    std::string slots;
    for (const Ref<Transform>& slot : FindObject("Slots")->GetTransform()->Children()) {
        slots += slot->Name() + ",";
    }
    // Five slots: the two profiles that are left, moved up without a gap, and three with an empty
    // name.
    EXPECT_EQ(slots, "Ann,Cy,,,,");
}

// A save from any earlier version carries the first profile's name as that version gave it; the player never
// typed it, so it reads as the default of the language chosen now. A name that the player typed stays, and in
// any other slot an earlier version's default is a name the player typed.
TEST_F(MenusTest, TheNamesThatEarlierVersionsGaveReadAsTheDefaultAndATypedOneAsTyped) {
    struct Case {
        std::string stored, first, other;
    };
    // A stored default has to match whole and in its exact case: Player reads as Kessa, but
    // Players and player stay. The Hebrew name is matched both as written and in the form that
    // ShapeRightToLeft gives it.
    const Case cases[] = {{"Player", "Kessa", "Player"},
                          {"Joueur", "Kessa", "Joueur"},
                          {"שחקן", "Kessa", "שחקן"},
                          {ShapeRightToLeft("שחקן"), "Kessa", ShapeRightToLeft("שחקן")},
                          {"My profile", "Kessa", "My profile"},
                          {"Liora", "Kessa", "Liora"},
                          {"Kessa", "Kessa", "Kessa"},
                          {"Ann", "Ann", "Ann"},
                          {"Players", "Players", "Players"},
                          {"player", "player", "player"}};
    if (PlayerData::GetProfileName(0).empty()) {
        PlayerData::CreateProfile(0, "Kessa");
    }
    for (const Case& c : cases) {
        PlayerData::SetProfileName(0, c.stored);
        EXPECT_EQ(ShownProfileName(0), c.first) << c.stored;
        // Slot 2 is filled and deleted again within each case, so that the next case finds it
        // free.
        PlayerData::CreateProfile(2, c.stored);
        EXPECT_EQ(ShownProfileName(2), c.other) << c.stored;
        PlayerData::DeleteProfile(2);
    }
}

// With no name saved, the greeting names the player by the first profile's default.
TEST_F(MenusTest, TheGreetingNamesThePlayer) {
    PlayerData::CreateProfile(0, "Player");
    PopupManager::PopWindow(PopupManager::popupList()->mainMenuWindow);
    RunSeconds(0.5f);
    EXPECT_EQ(Named<Label>("Greeting")->Text(), "Welcome, <u>Kessa</u>!");
    // The name is emptied while the window is open, and no frame runs before the check, so the
    // greeting must be whole right after the save.
    PlayerData::SetCurrentProfileName("");
    EXPECT_EQ(Named<Label>("Greeting")->Text(), "Welcome, <u>Kessa</u>!");
}

using PlayButtonTest = SmallWorldTest;

TEST_F(PlayButtonTest, ReplaysTheIntroUntilTheFirstLevelIsWon) {
    GameStart::Instance();
    RunSeconds(0.5f);
    LevelsManifest::Instance()->introLevel = Day(3);
    auto play = [] {
        SceneObject::Create("Menu")->Add<MainMenuWindow>()->GotoWorldMap();
        RunSeconds(0.5f);
        return Location::GetCurrentLocation()->Name();
    };
    EXPECT_EQ(play(), "Port");
    EXPECT_FALSE(PlayerData::HasKey("playedIntro"));
    // A finished first day alone still leads to the intro's place, Port. The map opens once
    // playedIntro is saved as well, and starting the intro does not save it.
    ScoreSystem::SaveLevelResult(Day(1), {.finished = true});
    EXPECT_EQ(play(), "Port");
    PlayerData::SaveInt("playedIntro", 1);
    EXPECT_EQ(play(), "Map");
}

}  // namespace
