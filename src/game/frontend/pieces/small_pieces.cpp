/*
 * Small components for the menus, most of which decide on being enabled whether their object or
 * its controls should show. They share no state with one another and ask global services instead,
 * such as the level scheduler, the config and the popup list. The survey button also waits for an
 * event, so its enabling and disabling have to stay paired.
 */
#include "game/frontend/pieces/small_pieces.h"

#include "engine/data/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/layout/screen_helpers.h"
#include "framework/services/windows/dialogs.h"
#include "framework/services/windows/popup_list.h"
#include "framework/services/windows/popup_manager.h"
#include "game/flow/boot/config.h"
#include "game/flow/parameters/game_parameters.h"
#include "game/flow/scheduling/level_scheduler.h"
#include "game/frontend/world_map/survey_popup.h"

REGISTER_ENUM(ConditionalShow::ShowIn, InGameAndMainMenu, OnlyInGame, OnlyInMainMenu);

void ConditionalShow::Describe(Type<ConditionalShow>& type) {
    type.Field("showIn", &ConditionalShow::showIn);
}
REGISTER_TYPE(ConditionalShow);

void ConditionalShow::OnEnable() {
    // The test runs on enabling and can only switch the object off. Nothing in this component
    // brings it back when a level starts or ends.
    if (!Belongs()) {
        Owner()->SetActive(false);
    }
}

bool ConditionalShow::Belongs() const {
    switch (showIn) {
        case ShowIn::InGameAndMainMenu:
            return true;
        case ShowIn::OnlyInGame:
            return LevelScheduler::Exists();
        case ShowIn::OnlyInMainMenu:
            return !LevelScheduler::Exists();
    }
    // The switch has no default, so an enumerator added without a case of its own ends up here
    // instead of quietly showing or hiding the object.
    throw std::logic_error("ConditionalShow is not implemented for " + EnumName(showIn));
}

REGISTER_TYPE(DynamicAspectRatioFitter);

void DynamicAspectRatioFitter::Enforce(bool enforce) {
    RatioEnforcer::Enforce(enforce);
    const Ref<AspectFitter> ratioFitter = Find<AspectFitter>();
    if (!enforce) {
        // NoCorrectionNeeded also delivers the widest ratio through its argument, which is why the
        // variable is declared before the call. When no correction is needed, the fitter keeps the
        // state and ratio it has.
        ratioFitter->SetRatio(ScreenHelpers::GetRealScreenRatio());
    } else if (float maxRatio = 0; !NoCorrectionNeeded(maxRatio)) {
        ratioFitter->SetEnabled(true);
        ratioFitter->SetRatio(maxRatio);
    }
}

void BuyOtherGame::PlatformBuy::Describe(Type<PlatformBuy>& type) {
    type.Field("platform", &PlatformBuy::platform);
    type.Field("url", &PlatformBuy::url);
}
REGISTER_TYPE(BuyOtherGame::PlatformBuy);

void BuyOtherGame::Describe(Type<BuyOtherGame>& type) {
    type.Field("fallbackUrl", &BuyOtherGame::fallbackUrl);
    type.Field("platforms", &BuyOtherGame::platforms);
    type.Method("GotoBuyPage", &BuyOtherGame::GotoBuyPage);
}
REGISTER_TYPE(BuyOtherGame);

void BuyOtherGame::GotoBuyPage() const {
    // The first entry for the running platform wins, and a platform without an entry gets the
    // fallback.
    const auto entry = std::ranges::find(platforms, Device::RunningPlatform(), &PlatformBuy::platform);
    Device::OpenLink(entry != platforms.end() ? entry->url : fallbackUrl);
}

void CrossPromotionButton::Describe(Type<CrossPromotionButton>& type) {
    type.Field("promotionValue", &CrossPromotionButton::promotionValue);
    type.Method("OnButtonClicked", &CrossPromotionButton::OnButtonClicked);
}
REGISTER_TYPE(CrossPromotionButton);

void CrossPromotionButton::OnEnable() {
    if (VRAX::Config::Instance()->disableSDKs) {
        Owner()->SetActive(false);
    }
}

void CrossPromotionButton::ShowConnectionError() {
    const Ref<GameParameters> parameters = GameParameters::Instance();
    BasePopupDialog::ShowInfo(parameters->adsNetworkErrorTitle, parameters->adsNetworkErrorMessage);
}

void OpenSurveyPopupButton::Describe(Type<OpenSurveyPopupButton>& type) {
    type.Method("OpenPopup", &OpenSurveyPopupButton::OpenPopup);
}
REGISTER_TYPE(OpenSurveyPopupButton);

void OpenSurveyPopupButton::OnEnable() {
    SetOffered(false);
    GameEventSystem::Events().worldMapOpened.AddListener({this, [this] { SetOffered(true); }}, this);
}

void OpenSurveyPopupButton::OnDisable() {
    // Pairs with the listener added in OnEnable, which would otherwise be added once more at each
    // enabling.
    GameEventSystem::UnregisterFromAllEvents(this);
}

void OpenSurveyPopupButton::SetOffered(bool offered) {
    // With no survey set, there is nothing to offer.
    const Ref<PopupBaseWindow> survey = PopupManager::popupList()->surveyPopup;
    const Ref<SurveyPopup> links = survey ? survey->Find<SurveyPopup>() : nullptr;
    // The right-hand side is evaluated even when `offered` is false, since &= does not
    // short-circuit. The test of `links` therefore has to stand before HasLinks, to cover a
    // missing survey in both cases.
    offered &= !VRAX::Config::Instance()->disableExternalLinks && links && links->HasLinks();
    // The two components are switched and not the object, because deactivating the object would
    // run OnDisable and drop the listener that is to bring the button back.
    Find<Button>()->SetEnabled(offered);
    Find<Image>()->SetEnabled(offered);
}

void OpenSurveyPopupButton::OpenPopup() {
    PopupManager::PopWindow(PopupManager::popupList()->surveyPopup);
}
