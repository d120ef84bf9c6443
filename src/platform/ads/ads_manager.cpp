/*
 * Keeps the status of ads and a switch for them, and lets routines wait until an ad stops playing.
 * `ShowAd` resets the status and awaits the shared progress object, which holds its caller only
 * while `Status` is `AdPlaying`. The error dialog lives in a static, so a second warning finds the
 * first one open and ends.
 */
#include "platform/ads/ads_manager.h"

#include "engine/ui/canvas.h"
#include "framework/core/extensions/string_extensions.h"
#include "framework/services/debug/cheat_function.h"
#include "framework/services/windows/dialogs.h"
#include "framework/services/windows/popup_list.h"
#include "framework/services/windows/popup_manager.h"
#include "game/flow/parameters/game_parameters.h"

void AdsManager::Describe(Type<AdsManager>& type) {
    AddCheat(type, CheatCategory::Data, "ShowAdsRemoteValue", &ShowAdsRemoteValue)
        .LabelFrom("DisplayShowAddsRemoteValue", &DisplayShowAddsRemoteValue);
    AddCheat(type, CheatCategory::Global, "TestAd", &TestAd);
}
REGISTER_TYPE(AdsManager);

void AdsManager::OnCreate() {
    Singleton::OnCreate();
    if (const Ref<Canvas> canvas = Find<Canvas>()) {
        canvas->SetEnabled(false);
    }
    _status = AdsStatus::NotUsingAds;
    UseAdsRemoteValue = true;
}

// Made on first use and then shared: it reads the manager's status afresh at each check, so one
// object serves every wait.
std::shared_ptr<AdsManager::AdsProgress> AdsManager::Progress() {
    if (!_progress) {
        _progress = std::make_shared<AdsProgress>(this);
    }
    return _progress;
}

Routine AdsManager::ShowAd(Ref<Level> level, bool /*isRewardedVideoAd*/) {
    LogInfo("AdsManager.ShowAd : Checking adsManager");
    if (!Instance()) {
        LogInfo("AdsManager.ShowAd : No adsManager");
        co_return;
    }
    // Reset before the wait below, so that an `AdPlaying` left from earlier cannot hold it.
    _status = AdsStatus::NotUsingAds;
    LogInfo("AdsManager.ShowAd : Checking remote value");
    // Only a call without a level waits, as `TestAd` makes it.
    if (UseAdsRemoteValue && !level) {
        co_await Progress();
    }
}

Routine AdsManager::WarnAboutAdsProblem() {
    if (errorDialog) {
        co_return;
    }
    errorDialog = PopupManager::PopWindow(PopupManager::popupList()->dialogPopup);
    if (!errorDialog) {
        co_return;
    }
    const Ref<GameParameters> parameters = GameParameters::Instance();
    errorDialog->Init(CloseErrorDialog, parameters->adsNetworkErrorTitle, parameters->adsNetworkErrorMessage,
                      {errorDialog->ok});
    // Ends once the callback that `CloseErrorDialog` passes to `Close` has cleared the static.
    co_await Until([] { return !errorDialog; });
}

void AdsManager::CloseErrorDialog() {
    errorDialog->Close([] { errorDialog = nullptr; });
}

void AdsManager::ShowAdsRemoteValue() {
    if (const Ref<AdsManager> manager = Instance()) {
        manager->ToggleAdsInternal();
    }
}

void AdsManager::TestAd() {
    if (const Ref<AdsManager> manager = Instance()) {
        manager->StartRoutine(manager->ShowAd(nullptr, true));
    }
}

std::string AdsManager::DisplayShowAddsRemoteValue() {
    // Without a manager the label reads OFF, just as with the switch off.
    const Ref<AdsManager> manager = Instance();
    return manager && manager->UseAdsRemoteValue ? StringExtensions::InBlue("Remote ads : ON")
                                                 : StringExtensions::InRed("Remote ads : OFF");
}
