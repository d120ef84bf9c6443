#pragma once

#include "engine/animation/curve.h"
#include "framework/services/windows/popup_base_window.h"

namespace engine {
class CanvasGroup;
class Label;
class Slider;
class Toggle;
}  // namespace engine
namespace qvsdk {
class Checkpoint;
}
class AudioManager;
class BasePopupDialog;
class DifficultySelector;
class TabManager;
class TextLocalizer;

/// The pop-up that stops the game and holds the settings, in a level and in the main menu. Its panel widens
/// while a tab is open.
class PauseMenu : public PopupBaseWindow {
public:
    /// An odd value means that the panel is expanded.
    enum class CurrentTab { None = 0, Howto = 1, settings = 3, OurGames = 5 };

    static void Describe(Type<PauseMenu>& type);

    /// Closes the menu when the game is paused, and opens it otherwise. No canvas means the main one.
    static void ToggleOpenInCanvas(const Ref<Canvas>& canvas);
    static void OnPauseClicked() { ToggleOpenInCanvas({}); }

    bool Expanded() const { return _expanded; }
    void SetExpanded(bool value);
    CurrentTab currentTab() const { return _ctab; }
    /// Choosing the open tab closes it.
    void SetCurrentTab(CurrentTab value);

    void OnContinueButtonClicked();
    void OnHowToPlayButtonClicked();
    void OnSettingsButtonClicked();
    void OnMissionsButtonClicked();
    void OnOurGameClicked() { SetCurrentTab(CurrentTab::OurGames); }
    void OnSupportButtonClicked();
    void OnFacebookButtonClicked();
    void OpenCredits();
    void OnGotoMapButtonClicked();
    void OnTryAgainButtonClicked();
    void OnQuitApplicationClicked();

    void OnMusicVolumeChanged(float position);
    void OnSoundVolumeChanged(float position);
    void OnQualityChanged(float quality);
    void OnHighQualityToggle(bool on);
    void OnShowHintsToggle(bool on);
    void OnFullScreenToggle(bool on);

    /// Closes, with the objective's gauge hidden, and then does something that ends the level.
    void CloseAndLeave(Action<> leave);

    using PopupBaseWindow::Close;
    void Close() override;
    void OnOpening() override;
    void OnOpened() override;
    void OnClosing() override;
    void OnClosed() override;

protected:
    void OnLoaded() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    static constexpr AnimatorId expandTriggerID = "extend";
    static constexpr AnimatorId shrinkTriggerID = "shrink";
    static constexpr std::string_view kVersionKey = "GUI_Settings_Version";
    /// The commands that open the pages, below the menu, whose names the pages take.
    static constexpr std::string_view kHowToCommand = "Panel/Commands/HowTo";
    static constexpr std::string_view kSettingsCommand = "Panel/Commands/Settings";
    static constexpr std::string_view kMissionsCommand = "Panel/Tabs/HowToTab/Goals";

    static void DescribeSettings(Type<PauseMenu>& type);
    void HoldGame(bool hold);
    void ChangeTab(Ref<CanvasGroup> TabManager::* tab);
    /// No key names the menu itself.
    void NamePage(const std::string& key);
    void NamePageAfter(std::string_view command);
    /// Asks, and calls `onYes` once the dialog has closed.
    void Confirm(const std::string& titleKey, const std::string& messageKey, const Action<>& onYes);

    void FillControls();
    void ShowVersion();
    void SetSlider(Slider& slider, float decibels) const;
    void OnVolumeChanged(float position, void (AudioManager::*apply)(float)) const;
    void QueryLoginLogout();
    void OfferAccountAction(const qvsdk::Checkpoint& checkpoint, const std::string& labelKey);

    static inline Ref<PauseMenu> menu;

    Ref<Slider> musicSlider;
    Ref<Slider> soundSlider;
    Ref<Toggle> showHintsToggle;  ///< Optional.
    Ref<Toggle> fullScreenToggle;
    Ref<Slider> qualitySlider;
    Ref<DifficultySelector> difficultySelector;
    Ref<Label> versionText;
    Ref<SceneObject> supportButton;
    Ref<SceneObject> facebookButton;
    Ref<SceneObject> qvPlusButton;
    std::string facebookURL;
    Ref<SFX> onTabsOpenedSFX;
    Ref<SFX> onTabsClosedSFX;
    Curve volumeCurve;  ///< From a slider's position to the share of the mixer's range; optional.
    std::string noKey = "GUI_Global_No";
    std::string yesKey = "GUI_Global_Yes";
    Ref<TabManager> tabManager;
    /// Its titles are named after the open page; optional.
    Ref<SceneObject> ribbon;
    /// The ribbon's titles, each with its own text key.
    std::vector<std::pair<Ref<TextLocalizer>, std::string>> ribbonTitles;
    bool holdsGame = false;
    bool _expanded = false;
    bool initializing = false;  ///< The controls are being filled, so their handlers must do nothing.
    Ref<BasePopupDialog> popupDialog;
    CurrentTab _ctab = CurrentTab::None;
};
