#pragma once

#include "platform/sdk/sdk_bootstrap.h"

/// The front end that starts the publisher's SDK and reports checkpoints to it.
class QVSDKFrontEnd : public SdkBootstrap::FrontEndBase {
public:
    /// `onInited` is called once the game-ready checkpoint lets the game proceed.
    explicit QVSDKFrontEnd(SdkBootstrap::OnInited onInited);

    bool CheckPreCreditsPromotion(Action<> onFinished) override;
    void OnMainMenu() override;
    void OnVRAXAppClicked() override;
    void OnSupportButtonClicked() override;

private:
    void _onInitialized();
    void OnGameReadyResult(const qvsdk::CheckpointResult& result);
    static void OnContentFinishResult(const qvsdk::CheckpointResult& result);
    static void _onPromotionClosed();
    static void _onMessageLogged(qvsdk::LogLevel level, const std::string& tag, const std::string& message);
    static void _onGlobalIdUpdated(const std::string& newGlobalId);
    static void _onAudioChangeRequested(bool mute);

    SdkBootstrap::OnInited onInitedCallback;
    static inline Action<> gameEndPrecreditsClosed;
};
