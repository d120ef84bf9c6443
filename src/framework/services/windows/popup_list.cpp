/*
 * Registers each member of the pop-up list with the type system under a name, so that the asset's
 * data can fill in the templates.
 */
#include "framework/services/windows/popup_list.h"

#include "engine/data/describe.h"

void PopupList::Describe(Type<PopupList>& type) {
    // The string stands apart from the member's name: renaming the member alone leaves the
    // registered name as it was.
    type.Field("pauseMenu", &PopupList::pauseMenu);
    type.Field("endOfCustomerLevelPopup", &PopupList::endOfCustomerLevelPopup);
    type.Field("endOfChallengePopup", &PopupList::endOfChallengePopup);
    type.Field("buyUpgradePopup", &PopupList::buyUpgradePopup);
    type.Field("surveyPopup", &PopupList::surveyPopup);
    type.Field("mainMenuWindow", &PopupList::mainMenuWindow);
    type.Field("creditsWindow", &PopupList::creditsWindow);
    type.Field("endOfGameCreditsWindow", &PopupList::endOfGameCreditsWindow);
    type.Field("profileWindow", &PopupList::profileWindow);
    type.Field("languageWindow", &PopupList::languageWindow);
    type.Field("achievementNotificationWindow", &PopupList::achievementNotificationWindow);
    type.Field("cluePopup", &PopupList::cluePopup);
    type.Field("Blocker", &PopupList::Blocker);
    type.Field("dialogPopup", &PopupList::dialogPopup);
    type.Field("inputPopup", &PopupList::inputPopup);
    type.Field("popupScenes", &PopupList::popupScenes);
}
REGISTER_TYPE(PopupList);
