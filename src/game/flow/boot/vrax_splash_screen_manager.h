#pragma once

#include "framework/services/splash/splashscreen_manager.h"

namespace engine {
class Button;
}
class TextLocalizer;

/// After the splashes: waits for the texts, asks for consent if the publisher's SDK needs it, starts the SDK
/// and loads the boot scene.
class VRAXSplashScreenManager : public SplashscreenManager {
public:
    static void Describe(Type<VRAXSplashScreenManager>& type);
    static bool HasAcceptedGDPR();
    static void LaunchGame();

    /// Only the first tap counts: the button stays on screen while the SDK starts.
    void OnAcceptButtonGdpr();
    void OnPrivacyPolicyLink() const;
    void OnTermsOfServiceLink() const;

protected:
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine LoadFirstScene() override;

private:
    void Wire(const Ref<Button>& button, const Action<>& handler);
    void ShowConsentPanel(bool shown);

    Ref<SceneObject> _gdpr;
    Ref<Button> _acceptGdprButton;
    Ref<Button> _privacyPolicyButton;
    Ref<Button> _termsOfServiceButton;
    Ref<Button> _languageButton;
    std::string _privacyPolicyLink;
    std::string _termsOfServiceLink;
    /// The panel's text, which asks the player to read the links only while one of them is offered.
    Ref<TextLocalizer> _consentText;
    std::string _consentTextWithLinks = "GUI_Consent_Text";
    std::string _consentTextWithoutLinks = "GUI_Consent_TextWithoutLinks";
    bool locaLoaded = false;
    bool accepted = false;
};
