/*
 * Drives the SDK through start-up and reports the game's moments to it as checkpoints. The
 * constructor completes the shared configuration and initializes the SDK; its answer triggers the
 * game-ready checkpoint, and that result either repeats the checkpoint or lets the game go on.
 * Later checkpoints may ask for a popup, and the one before the credits also holds back the caller
 * until it is settled.
 */
#include "platform/sdk/qvsdk_front_end.h"

#include "engine/audio/audio.h"
#include "engine/data/describe.h"
#include "framework/core/extensions/string_extensions.h"
#include "framework/services/debug/remote_cheaters_manager.h"
#include "framework/services/windows/dialogs.h"
#include "platform/ads/ads_manager.h"
#include "platform/sdk/quorvane_sdk.h"
#include "platform/sdk/utils.h"

using qvsdk::Checkpoint;
using qvsdk::CheckpointResult;

REGISTER_ENUM(qvsdk::LogLevel, None, Fatal, Error, Warn, Info, Debug, All);

namespace {

// For checkpoints that nothing waits on, so no handler is passed to the popup, unlike in
// `OnContentFinishResult`.
void NotifyIfAsked(const CheckpointResult& result) {
    if (result.shouldNotifyUser) {
        BasePopupDialog::ShowInfo(result.notificationTitle, result.notificationDescription, nullptr);
    }
}

}  // namespace

QVSDKFrontEnd::QVSDKFrontEnd(SdkBootstrap::OnInited onInited) : onInitedCallback(std::move(onInited)) {
    LogInfo("QVSDK Game Ready");
    Utils::InitAdMediationSDKsAfterGDPR();
    // Without a configuration the SDK is not started, so no checkpoint follows and
    // `onInitedCallback` is not called.
    if (!SdkBootstrap::config) {
        LogError("The SDK's configuration is missing");
        return;
    }
    // A reference, so the fields are set in the shared configuration and the `defaultAppConfig`
    // that `SdkBootstrap::Init` read is kept.
    qvsdk::Config& config = *SdkBootstrap::config;
    config.debugMode = false;
    config.logLevel = qvsdk::LogLevel::Error;
    config.onMessageLogged = _onMessageLogged;
    config.onInitialized = {this, &QVSDKFrontEnd::_onInitialized};
    config.onGlobalIdUpdated = _onGlobalIdUpdated;
    config.onAudioChangeRequested = _onAudioChangeRequested;
    config.gdprFlowEnabled = false;
    config.consentFlowEnabled = true;
    // Must come last: the call copies the fields into the native record and the callbacks into
    // their slots, so later changes to `config` would not reach them.
    QuorvaneSDK::initialize(config);
}

// Also the retry path of `OnGameReadyResult`. A missing ads manager is only logged, and the
// checkpoint runs either way.
void QVSDKFrontEnd::_onInitialized() {
    if (const Ref<AdsManager> ads = AdsManager::Instance()) {
        LogInfo(StringExtensions::InGreen(
            Format("_onInitialized - UseAdsRemoteValue: {}", ads->UseAdsRemoteValue ? "True" : "False")));
    } else {
        LogWarning("AdsManager.Instance is null in _onInitialized callback");
    }
    QuorvaneSDK::run(Checkpoint::gameReady(), {this, &QVSDKFrontEnd::OnGameReadyResult});
}

void QVSDKFrontEnd::OnGameReadyResult(const CheckpointResult& result) {
    // Each refusal runs the checkpoint again, with no limit on the number of tries. If it is
    // refused twice and then allowed, there are three runs but one call of `onInitedCallback`.
    if (!result.canProceed) {
        _onInitialized();
        return;
    }
    RemoteCheatersManager::Instance()->Initialize();
    onInitedCallback();
}

void QVSDKFrontEnd::OnMainMenu() {
    QuorvaneSDK::run(Checkpoint::mainMenu(), NotifyIfAsked);
}

void QVSDKFrontEnd::OnVRAXAppClicked() {
    // The checkpoint is the fallback, run only when the app could not be opened.
    if (!Utils::TryOpenVRAXApp()) {
        QuorvaneSDK::run(Checkpoint::qvAppButton(), NotifyIfAsked);
    }
}

void QVSDKFrontEnd::OnSupportButtonClicked() {
    QuorvaneSDK::run(Checkpoint::supportButton(), NotifyIfAsked);
}

bool QVSDKFrontEnd::CheckPreCreditsPromotion(Action<> onFinished) {
    // Kept in a static, as the handlers that need it are static too, and set before the run that
    // leads to them. A second call replaces a callback still waiting. Returning true tells the
    // caller to wait for it.
    gameEndPrecreditsClosed = std::move(onFinished);
    QuorvaneSDK::run(Checkpoint::contentFinish(), OnContentFinishResult);
    return true;
}

// Both branches lead to `_onPromotionClosed`, through the popup or directly. A branch without it
// would leave the caller waiting before the credits.
void QVSDKFrontEnd::OnContentFinishResult(const CheckpointResult& result) {
    if (result.shouldNotifyUser) {
        BasePopupDialog::ShowInfo(result.notificationTitle, result.notificationDescription,
                                  _onPromotionClosed);
    } else {
        _onPromotionClosed();
    }
}

void QVSDKFrontEnd::_onPromotionClosed() {
    gameEndPrecreditsClosed();
}

void QVSDKFrontEnd::_onMessageLogged(qvsdk::LogLevel level, const std::string& tag,
                                     const std::string& message) {
    LogInfo(Format("_onMessageLogged - {} {} {}", EnumName(level), tag, message));
}

void QVSDKFrontEnd::_onGlobalIdUpdated(const std::string& newGlobalId) {
    LogInfo("_onGlobalIdUpdated - newGlobalId: " + newGlobalId);
    RemoteCheatersManager::Instance()->UpdateGlobalId(newGlobalId);
}

void QVSDKFrontEnd::_onAudioChangeRequested(bool mute) {
    LogInfo(Format("_onAudioChangeRequested - mute: {}", mute ? "True" : "False"));
    Audio::SetPaused(mute);
}
