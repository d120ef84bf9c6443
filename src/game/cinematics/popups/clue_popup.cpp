/*
 * Fills a pop-up with a clue's localized name and its sprite, and closes it on a tap. Along the
 * way it tells the rest of the game where it stands: cluePopupOpened as it starts to open,
 * dialogShown once it is open, dialogSkipped on the tap and cluePopupClosed when it is destroyed.
 */
#include "game/cinematics/popups/clue_popup.h"

#include "engine/data/describe.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/localization/localization.h"
#include "game/cinematics/popups/cine_popup_parameters.h"
#include "game/investigation/clues/clue.h"

void CluePopup::Describe(Type<CluePopup>& type) {
    type.Field("clueName", &CluePopup::clueName);
    type.Field("clueImage", &CluePopup::clueImage);
}
REGISTER_TYPE(CluePopup);

void CluePopup::OnEnable() {
    CinePopupWindow::OnEnable();
    // Registered besides the base class's listener, which closes the window: a skip also destroys
    // the whole object.
    GameEventSystem::Context(this)->cinematicSkipped.AddListener({this, [this] { Destroy(Owner()); }});
}

void CluePopup::InitWithParameters(const Ref<CinePopupParameters>& parameters, double /*clipLength*/) {
    clueData = parameters.As<CluePopupParameters>();
    // Parameters of another kind and ones without a clue both end as a null clue, so the one check
    // below covers them.
    const Ref<Clue> clue = clueData ? clueData->clueToUnlock : nullptr;
    if (!clue) {
        LogError("CinePopupParameters must be of type CluePopupParameters, with a clue");
        // Closing inside this call would come before the track hands over what resumes the director.
        StartRoutine(CloseNextFrame());
        return;
    }
    if (clueName) {
        clueName->SetText(Localization::Localize(clue->clueName));
    }
    if (clueImage) {
        clueImage->SetSprite(clue->clueSprite);
    }
}

Routine CluePopup::CloseNextFrame() {
    co_await NextFrame();
    Close();
}

void CluePopup::OnOpening() {
    CinePopupWindow::OnOpening();
    GameEventSystem::Events().cluePopupOpened.Invoke();
}

void CluePopup::OnOpened() {
    GameEventSystem::Events().dialogShown.Invoke();
    CinePopupWindow::OnOpened();
}

void CluePopup::OnUpdate() {
    // While it closes it no longer waits for the tap, which would otherwise skip the line after it.
    if (!IsClosing() && Input::WentDown()) {
        GameEventSystem::Events().dialogSkipped.Invoke();
        Close();
    }
}

void CluePopup::OnDestroy() {
    // Raised on destruction, not on closing, so a skip that destroys the object reports it too.
    GameEventSystem::Events().cluePopupClosed.Invoke();
    CinePopupWindow::OnDestroy();
}
