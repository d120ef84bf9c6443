/*
 * Prepares the SDK's configuration, picks the front end by the `disableSDKs` setting and keeps it
 * in a static that the other calls forward to. A front end subscribes to the game's events as it
 * is constructed, so from then on events reach it without passing through this class.
 */
#include "platform/sdk/sdk_bootstrap.h"

#include "engine/data/content_files.h"
#include "engine/device/device.h"
#include "framework/core/events/game_event_system.h"
#include "game/flow/boot/config.h"
#include "platform/sdk/publisher_settings.h"
#include "platform/sdk/qvsdk_front_end.h"

void SdkBootstrap::Init(OnInited onInited) {
    // Has to precede `CreateFrontEnd`, because the SDK's front end reads the configuration in its
    // constructor. A missing file is only logged, and start-up goes on without that text.
    config.emplace();
    if (const std::optional<std::string> text = ContentFiles::Read("qvsdk-config-android.txt")) {
        config->defaultAppConfig = *text;
    } else {
        LogWarning("Unable to find configuration file");
    }
    CreateFrontEnd(std::move(onInited));
}

std::shared_ptr<SdkBootstrap::FrontEndBase> SdkBootstrap::CreateFrontEnd(OnInited onInited) {
    std::shared_ptr<FrontEndBase> created;
    // The local front end has nothing to wait for, so the game is released at once. The other
    // keeps `onInited` until the game-ready checkpoint passes.
    if (VRAX::Config::Instance()->disableSDKs) {
        created = std::make_shared<LocalFrontEnd>();
        onInited();
    } else {
        created = std::make_shared<QVSDKFrontEnd>(std::move(onInited));
    }
    frontEnd = created;
    return created;
}

std::shared_ptr<SdkBootstrap::FrontEndBase> SdkBootstrap::FrontEnd() {
    return frontEnd ? frontEnd : CreateFrontEnd(nullptr);
}

bool SdkBootstrap::CheckPreCreditsPromotion(Action<> onFinished) {
    return FrontEnd()->CheckPreCreditsPromotion(std::move(onFinished));
}

bool SdkBootstrap::OffersSupport() {
    // With the SDK, the publisher answers the button.
    return !VRAX::Config::Instance()->disableSDKs || !PublisherSettings::Load()->supportURL.empty();
}

void SdkBootstrap::PostCreditsPromotion() {
    FrontEnd()->PostCreditsPromotion();
}

// The address is copied once, so a later change to the settings does not reach an existing front
// end.
SdkBootstrap::FrontEndBase::FrontEndBase() : supportURL(PublisherSettings::Load()->supportURL) {
    RegisterEvents();
}

void SdkBootstrap::FrontEndBase::OnSupportButtonClicked() {
    Device::OpenLink(supportURL);
}

// The handlers are virtual, so an event reaches the derived class's override even though the base
// constructor registers it.
void SdkBootstrap::FrontEndBase::RegisterEvents() {
    const auto events = GameEventSystem::Context(this);
    events->onResultScreen.AddListener({this, &FrontEndBase::OnResultScreen});
    events->startOfShift.AddListener({this, &FrontEndBase::OnLevelStarted});
    events->onAchievement.AddListener({this, &FrontEndBase::OnAchievement});
    events->mainMenuOpened.AddListener({this, &FrontEndBase::OnMainMenu});
    events->vraxAppClicked.AddListener({this, &FrontEndBase::OnVRAXAppClicked});
    events->supportButtonClicked.AddListener({this, &FrontEndBase::OnSupportButtonClicked});
}

void SdkBootstrap::FrontEndBase::UnregisterFromAllEvents() {
    GameEventSystem::UnregisterFromAllEvents(this);
}
