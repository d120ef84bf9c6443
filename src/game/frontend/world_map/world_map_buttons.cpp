/*
 * Handles two kinds of world map button: one starts a location, the other asks in a dialog whether
 * to play the intro. The dialog is kept in a member between the question and the answer, because
 * the answer handler has to close it before the intro starts.
 */
#include "game/frontend/world_map/world_map_buttons.h"

#include "engine/data/describe.h"
#include "engine/ui/selectable.h"
#include "framework/services/localization/localization.h"
#include "framework/services/windows/dialogs.h"
#include "framework/services/windows/popup_list.h"
#include "framework/services/windows/popup_manager.h"
#include "game/flow/boot/game_start.h"
#include "game/flow/levels/levels_manifest.h"

void GoToLocation::Describe(Type<GoToLocation>& type) {
    type.Field("location", &GoToLocation::location);
    type.Method("Go", &GoToLocation::Go);
}
REGISTER_TYPE(GoToLocation);

REGISTER_TYPE(GotoLocationButton);

void GoToLocation::Go() {
    LevelsManifest::StartLocation(location);
}

void GotoLocationButton::OnEnable() {
    Find<Button>()->onClick.AddListener({this, &GotoLocationButton::Go});
}

void GotoLocationButton::OnDisable() {
    // Names the same object and method as OnEnable did, so that only this listener is removed.
    Find<Button>()->onClick.RemoveListener({this, &GotoLocationButton::Go});
}

void WorldMapPlayIntroButton::Describe(Type<WorldMapPlayIntroButton>& type) {
    type.Field("titleKey", &WorldMapPlayIntroButton::titleKey).Annotate(LocalizedTextAttribute{});
    type.Field("contentKey", &WorldMapPlayIntroButton::contentKey).Annotate(LocalizedTextAttribute{});
    type.Method("OnButtonClicked", &WorldMapPlayIntroButton::OnButtonClicked);
}
REGISTER_TYPE(WorldMapPlayIntroButton);

void WorldMapPlayIntroButton::OnButtonClicked() {
    popupDialog = PopupManager::PopWindow(PopupManager::popupList()->dialogPopup);
    // The order of the answers fixes their index: No is 0 and Yes is 1, which OnIntroDialogAnswer
    // relies on.
    popupDialog->Init({this, &WorldMapPlayIntroButton::OnIntroDialogAnswer}, titleKey, contentKey,
                      {"GUI_Global_No", "GUI_Global_Yes"});
}

void WorldMapPlayIntroButton::OnIntroDialogAnswer(int answerIndex) {
    const bool isYes = answerIndex == 1;
    // `isYes` is captured by value because the callback may run after this method has returned.
    popupDialog->Close({this, [this, isYes] {
                            popupDialog = nullptr;
                            if (isYes) {
                                GameStart::Instance()->PlayGameIntro("worldmap");
                            }
                        }});
}
