#pragma once

#include "engine/device/device.h"
#include "framework/core/components/qxf_component.h"
#include "platform/ratio/ratio_enforcer.h"

/// Deactivates its object where it does not belong: in a level, or outside one.
class ConditionalShow : public QXFComponent {
public:
    enum class ShowIn { InGameAndMainMenu, OnlyInGame, OnlyInMainMenu };

    static void Describe(Type<ConditionalShow>& type);

protected:
    void OnEnable() override;

private:
    bool Belongs() const;

    ShowIn showIn = ShowIn::InGameAndMainMenu;
};

/// Has the aspect fitter on its object follow the screen or, while enforced, keep to the widest ratio.
class DynamicAspectRatioFitter : public RatioEnforcer {
public:
    void Enforce(bool enforce) override;
};

/// Opens another game's page in the store of the running platform.
class BuyOtherGame : public QXFComponent {
public:
    struct PlatformBuy {
        static void Describe(Type<PlatformBuy>& type);

        Platform platform = Platform::Linux;
        std::string url;
    };

    static void Describe(Type<BuyOtherGame>& type);

    void GotoBuyPage() const;

private:
    std::string fallbackUrl;
    std::vector<PlatformBuy> platforms;
};

/// Marks a button that needs the publisher's SDK, and hides it in a build without.
class CrossPromotionButton : public Component {
public:
    static void Describe(Type<CrossPromotionButton>& type);
    static void ShowConnectionError();

    void OnButtonClicked() {}

    int promotionValue = 0;

protected:
    void OnEnable() override;
};

/// The survey's button, which shows once the world map has opened.
class OpenSurveyPopupButton : public QXFComponent {
public:
    static void Describe(Type<OpenSurveyPopupButton>& type);

    void OpenPopup();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetOffered(bool offered);
};
