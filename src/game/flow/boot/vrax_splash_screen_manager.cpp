/*
 * Takes the player from the splashes to the boot scene. LoadFirstScene waits for
 * localizationLoaded, then either launches at once or shows the consent panel and ends, leaving
 * OnAcceptButtonGdpr to go on. Both ways meet in LaunchGame, which starts the SDK with
 * LoadBootScene as its callback; that asks for the loading screen, and LoadBehindTheCover loads
 * the scene once it is open. Consent is stored, so later launches skip the panel.
 */
#include "game/flow/boot/vrax_splash_screen_manager.h"

#include "engine/data/describe.h"
#include "engine/device/device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/saves/saved_values.h"
#include "framework/services/debug/cheat_manager.h"
#include "framework/services/localization/localization.h"
#include "framework/services/localization/text_localizer.h"
#include "platform/sdk/publisher_settings.h"
#include "platform/sdk/sdk_bootstrap.h"

namespace {

constexpr int kBootScene = 1;

// A call makes a new handle on the same key, so what OnAcceptButtonGdpr writes is what
// HasAcceptedGDPR reads.
SavedBool Consent() {
    return {"GDPRAccepted", false};
}

void LoadBehindTheCover() {
    // Removed first so that a later opening of the loading screen does not load the boot scene
    // again.
    GameEventSystem::Events().loadingScreenOpened.DirectRemoveListener(&LoadBehindTheCover);
    Scenes::Load(kBootScene);
    GameEventSystem::Events().requestCloseLoadingScreen.Invoke();
}

/// Nothing is loaded before the cover is black: asked to close while it opens, it would skip its fade.
void LoadBootScene() {
    LogInfo("Loading the boot scene");
    // Subscribed before the request, so the opening cannot be missed even if it is announced at
    // once.
    GameEventSystem::Events().loadingScreenOpened.DirectAddListener(&LoadBehindTheCover);
    GameEventSystem::Events().requestOpenLoadingScreen.Invoke();
}

}  // namespace

void VRAXSplashScreenManager::Describe(Type<VRAXSplashScreenManager>& type) {
    type.Field("_gdpr", &VRAXSplashScreenManager::_gdpr);
    type.Field("_acceptGdprButton", &VRAXSplashScreenManager::_acceptGdprButton);
    type.Field("_privacyPolicyButton", &VRAXSplashScreenManager::_privacyPolicyButton);
    type.Field("_termsOfServiceButton", &VRAXSplashScreenManager::_termsOfServiceButton);
    type.Field("_languageButton", &VRAXSplashScreenManager::_languageButton);
    type.Field("_privacyPolicyLink", &VRAXSplashScreenManager::_privacyPolicyLink);
    type.Field("_termsOfServiceLink", &VRAXSplashScreenManager::_termsOfServiceLink);
    type.Field("_consentText", &VRAXSplashScreenManager::_consentText);
    type.Field("_consentTextWithLinks", &VRAXSplashScreenManager::_consentTextWithLinks);
    type.Field("_consentTextWithoutLinks", &VRAXSplashScreenManager::_consentTextWithoutLinks);
}
REGISTER_TYPE(VRAXSplashScreenManager);

void VRAXSplashScreenManager::OnLoaded() {
    SplashscreenManager::OnLoaded();
    const Ref<PublisherSettings> links = PublisherSettings::Load();
    // A link set in the scene wins over the publisher's; if both are empty it stays empty, and
    // ShowConsentPanel hides its button.
    _privacyPolicyLink = _privacyPolicyLink.empty() ? links->privacyPolicyURL : _privacyPolicyLink;
    _termsOfServiceLink = _termsOfServiceLink.empty() ? links->termsOfServiceURL : _termsOfServiceLink;
}

void VRAXSplashScreenManager::OnEnable() {
    CheatManager::Instance()->SetShow(false);
    GameEventSystem::Events().localizationLoaded.AddListener({this, [this] { locaLoaded = true; }}, this);
    // The result is dropped. The listener above must already be there, or a localizationLoaded
    // raised during this call would be missed and LoadFirstScene would go on waiting.
    Localization::Instance()->CurrentLanguage();
    Wire(_acceptGdprButton, {this, &VRAXSplashScreenManager::OnAcceptButtonGdpr});
    Wire(_privacyPolicyButton, {this, &VRAXSplashScreenManager::OnPrivacyPolicyLink});
    Wire(_termsOfServiceButton, {this, &VRAXSplashScreenManager::OnTermsOfServiceLink});
    // A panel left active in the scene is hidden until LoadFirstScene has decided whether to ask.
    if (_gdpr && _gdpr->IsActiveSelf()) {
        ShowConsentPanel(false);
    }
}

void VRAXSplashScreenManager::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void VRAXSplashScreenManager::Wire(const Ref<Button>& button, const Action<>& handler) {
    if (button) {
        // Removing first keeps a single subscription when the component is enabled again, since
        // OnDisable does not unwire the buttons.
        button->onClick.RemoveListener(handler);
        button->onClick.AddListener(handler);
    }
}

void VRAXSplashScreenManager::ShowConsentPanel(bool shown) {
    if (_gdpr) {
        _gdpr->SetActive(shown);
    }
    // A link that leads nowhere is left unset, and its button is not offered.
    for (const auto& [button, link] : {std::pair(_privacyPolicyButton, &_privacyPolicyLink),
                                       std::pair(_termsOfServiceButton, &_termsOfServiceLink)}) {
        if (button) {
            // Follows the link alone, whatever `shown` says; hiding the panel does not switch
            // these buttons off by itself.
            button->Owner()->SetActive(!link->empty());
        }
    }
    if (_consentText) {
        const bool offered = !_privacyPolicyLink.empty() || !_termsOfServiceLink.empty();
        _consentText->localizationId = offered ? _consentTextWithLinks : _consentTextWithoutLinks;
        _consentText->Localize();
    }
    if (_languageButton) {
        _languageButton->Owner()->SetActive(shown);
    }
}

Routine VRAXSplashScreenManager::LoadFirstScene() {
    // There is no time limit: both the launch and the consent panel wait for the texts.
    while (!locaLoaded) {
        co_await NextFrame();
    }
    if (disableSDKs || HasAcceptedGDPR()) {
        LaunchGame();
    } else {
        _canvas->SetEnabled(true);
        ShowConsentPanel(true);
    }
}

bool VRAXSplashScreenManager::HasAcceptedGDPR() {
    return Consent().Value();
}

void VRAXSplashScreenManager::OnAcceptButtonGdpr() {
    // The exchange returns the old value: false on the first tap, which goes on, and true on later
    // ones, which do nothing.
    if (!std::exchange(accepted, true)) {
        Consent().SetValue(true);
        LaunchGame();
    }
}

void VRAXSplashScreenManager::OnPrivacyPolicyLink() const {
    Device::OpenLink(_privacyPolicyLink);
}

void VRAXSplashScreenManager::OnTermsOfServiceLink() const {
    Device::OpenLink(_termsOfServiceLink);
}

void VRAXSplashScreenManager::LaunchGame() {
    LogInfo("Launching the game");
    SdkBootstrap::Init(&LoadBootScene);
}
