// The part of PauseMenu that shows and changes the settings.

#include "engine/data/describe.h"
#include "engine/device/device.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"
#include "framework/core/math/animation_curve_extensions.h"
#include "framework/services/audio/audio_manager.h"
#include "framework/services/localization/localization.h"
#include "framework/services/localization/text_localizer.h"
#include "framework/services/windows/dialogs.h"
#include "game/flow/boot/config.h"
#include "game/frontend/pause/pause_menu.h"
#include "game/guidance/hints/hint_manager.h"
#include "platform/quality/performance_manager.h"
#include "platform/ratio/application_parameters.h"
#include "platform/sdk/quorvane_sdk.h"

namespace {

// The bottom of the volume range, whose top is 0. With no curve, a slider at 0.75 gives Lerp(-80,
// 0, 0.75), which is -20 decibels.
constexpr float kSilence = -80;  // Decibels.
constexpr int kInverseSteps = 15;

// The config's switch is tested first, so with the SDKs disabled the query does not run.
bool IsOffered(const qvsdk::Checkpoint& checkpoint) {
    return !VRAX::Config::Instance()->disableSDKs &&
           QuorvaneSDK::query(checkpoint).expectedAction != qvsdk::ActionType::None;
}

void NotifyIfAsked(const qvsdk::CheckpointResult& result) {
    if (result.shouldNotifyUser) {
        BasePopupDialog::ShowInfo(result.notificationTitle, result.notificationDescription);
    }
}

}  // namespace

void PauseMenu::DescribeSettings(Type<PauseMenu>& type) {
    type.Field("musicSlider", &PauseMenu::musicSlider);
    type.Field("soundSlider", &PauseMenu::soundSlider);
    type.Field("showHintsToggle", &PauseMenu::showHintsToggle);
    type.Field("fullScreenToggle", &PauseMenu::fullScreenToggle);
    type.Field("qualitySlider", &PauseMenu::qualitySlider);
    type.Field("difficultySelector", &PauseMenu::difficultySelector);
    type.Field("versionText", &PauseMenu::versionText);
    type.Field("qvPlusButton", &PauseMenu::qvPlusButton);
    type.Field("volumeCurve", &PauseMenu::volumeCurve);
    type.Method("OnMusicVolumeChanged", &PauseMenu::OnMusicVolumeChanged);
    type.Method("OnSoundVolumeChanged", &PauseMenu::OnSoundVolumeChanged);
    type.Method("OnQualityChanged", &PauseMenu::OnQualityChanged);
    type.Method("OnHighQualityToggle", &PauseMenu::OnHighQualityToggle);
    type.Method("OnShowHintsToggle", &PauseMenu::OnShowHintsToggle);
    type.Method("OnFullScreenToggle", &PauseMenu::OnFullScreenToggle);
}

// Only the first placeholder is replaced. A translation without one is shown as it stands.
void PauseMenu::ShowVersion() {
    // The player reads the game's version; the device and its renderer are for the debug tools.
    constexpr std::string_view kPlaceholder = "%version%";
    std::string line = Localization::Localize(kVersionKey);
    if (const size_t at = line.find(kPlaceholder); at != line.npos) {
        line.replace(at, kPlaceholder.size(), ApplicationParameters::GetVersionNumber());
    }
    versionText->SetText(line);
}

void PauseMenu::FillControls() {
    initializing = true;
    ShowVersion();
    if (const Ref<AudioManager> audio = AudioManager::Instance()) {
        SetSlider(*musicSlider, audio->GetGlobalMusicVolume());
        SetSlider(*soundSlider, audio->GetGlobalSFXVolume());
    } else {
        // With no audio manager there is no volume to read or change, so the sliders are locked.
        musicSlider->SetInteractable(false);
        soundSlider->SetInteractable(false);
    }
    if (fullScreenToggle->Owner()->IsActiveSelf()) {
        fullScreenToggle->SetOn(Screen::IsFullScreen());
    }
    // Both ends are included: a highest quality of 2 gives the positions 0, 1 and 2. The range is
    // set before the value so that the current quality is not placed on an old scale.
    qualitySlider->SetRange(0, static_cast<float>(PerformanceManager::MaxQuality()));
    qualitySlider->SetWholeNumbers(true);
    qualitySlider->SetValue(static_cast<float>(PerformanceManager::CurrentQuality()));
    if (showHintsToggle) {
        showHintsToggle->SetOn(HintManager::GlobalShowHintsOption());
    }
    // This stays the last step. A control set after it could reach its handler as if the player
    // had moved it, and a return before it would leave the handlers ignoring the player.
    initializing = false;
}

// The inverse of OnVolumeChanged, so the two have to change together. A volume of -20 decibels
// lies 0.75 of the way from -80 to 0. Without a curve that is the slider's position; with one, the
// position is sought at which the curve yields 0.75.
void PauseMenu::SetSlider(Slider& slider, float decibels) const {
    const float share = InverseLerp(kSilence, 0, decibels);
    slider.SetValue(volumeCurve.IsEmpty()
                        ? share
                        : AnimationCurveExtensions::EvaluateInverse(volumeCurve, share, kInverseSteps));
}

// Serves both sliders, with `apply` naming the setter to call. While FillControls runs nothing is
// applied, so a position computed from the current volume is not converted back and written over
// it.
void PauseMenu::OnVolumeChanged(float position, void (AudioManager::*apply)(float)) const {
    if (const Ref<AudioManager> audio = AudioManager::Instance(); audio && !initializing) {
        const float share = volumeCurve.IsEmpty() ? position : volumeCurve.Evaluate(position);
        ((*audio).*apply)(Lerp(kSilence, 0.f, share));
    }
}

void PauseMenu::OnMusicVolumeChanged(float position) {
    OnVolumeChanged(position, &AudioManager::ChangeGlobalMusicVolume);
}

void PauseMenu::OnSoundVolumeChanged(float position) {
    OnVolumeChanged(position, &AudioManager::ChangeGlobalSFXVolume);
}

void PauseMenu::OnQualityChanged(float quality) {
    if (!initializing) {
        PerformanceManager::UserSetQuality(quality);
    }
}

void PauseMenu::OnHighQualityToggle(bool on) {
    if (!initializing) {
        PerformanceManager::UserSetQuality(on);
    }
}

void PauseMenu::OnShowHintsToggle(bool on) {
    if (!initializing) {
        HintManager::SetGlobalShowHintsOption(on);
    }
}

void PauseMenu::OnFullScreenToggle(bool on) {
    if (!initializing) {
        Screen::SetFullScreen(on);
        // Leaving full screen on a 1920 by 1080 display gives a 1440 by 810 window. The product
        // comes before the division, because 3 / 4 on its own is 0 in integer arithmetic.
        Window::Resize(on ? Screen::DisplaySize() : Screen::DisplaySize() * 3 / 4);
    }
}

void PauseMenu::QueryLoginLogout() {
    using qvsdk::Checkpoint;
    // Clearing the listeners first keeps a click from also running the action that an earlier
    // query had attached.
    qvPlusButton->Find<Button>()->onClick.RemoveAllListeners();
    // Login is tried first, so logout gets the button only when login is not offered.
    if (IsOffered(Checkpoint::loginButton())) {
        OfferAccountAction(Checkpoint::loginButton(), "GUI_Global_Login");
    } else if (IsOffered(Checkpoint::logoutButton())) {
        OfferAccountAction(Checkpoint::logoutButton(), "GUI_Global_Logout");
    } else {
        qvPlusButton->SetActive(false);
    }
}

void PauseMenu::OfferAccountAction(const qvsdk::Checkpoint& checkpoint, const std::string& labelKey) {
    // The checkpoint is captured by value, because the click comes after this function has
    // returned and the reference may have ended.
    const Action<> run(this, [this, checkpoint] {
        SetCurrentTab(CurrentTab::None);
        QuorvaneSDK::run(checkpoint, NotifyIfAsked);
    });
    qvPlusButton->Find<Button>()->onClick.AddListener(run);
    qvPlusButton->SetActive(true);
    const Ref<TextLocalizer> label = qvPlusButton->FindInChildren<TextLocalizer>();
    label->localizationId = labelKey;
    label->Localize();
}
