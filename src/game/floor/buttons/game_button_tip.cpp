/*
 * Shows a button's new-item tip and keeps a saved flag for whether it was shown. OnEnable listens
 * for the start of the shift only while the flag is false; the event then asks TipsTracker for a
 * turn, and the tracker's callback opens the window and sets the flag.
 */
#include "engine/scene/scenes.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/windows/popup_manager.h"
#include "game/floor/buttons/game_button.h"
#include "game/guidance/tips/tip.h"
#include "game/guidance/tips/tips_tracker.h"

void GameButton::OnEnable() {
    // Remembers whether the listener was really added. The saved flag can turn true before
    // OnDisable, so it could not tell later whether there is something to remove.
    tipEventAdded = HasNewItemTip() && !TipShown().Value();
    if (tipEventAdded) {
        GameEventSystem::Context(this)->startOfShift.AddListener({this, &GameButton::SendNewItemEvent});
    }
}

void GameButton::OnDisable() {
    if (std::exchange(tipEventAdded, false)) {
        GameEventSystem::Context(this)->startOfShift.RemoveListener({this, &GameButton::SendNewItemEvent});
    }
}

PlayerData::ProfileBool& GameButton::TipShown() {
    if (!tipShown) {
        // Built on first use, because the key needs the owner's scene. A button "Oven" in scene
        // "Cafe" gets "Cafe.Oven", so two buttons with one name in one scene would share the flag.
        tipShown.emplace(Owner()->GetScene()->Name() + "." + Name(), false);
    }
    return *tipShown;
}

void GameButton::SendNewItemEvent() {
    if (const Ref<TipsTracker> tracker = TipsTracker::Instance()) {
        tracker->RequestOpen({this, &GameButton::OpenNewItemTip}, Name());
    }
}

void GameButton::OpenNewItemTip() {
    // Marked on opening, not on request, so a request that never gets its turn leaves the tip
    // unseen for a later shift.
    TipShown().SetValue(true);
    const Vector3 position =
        newItemPosition.Count() > 0 ? newItemPosition.WorldPosition() : GetTransform()->Position();
    PopupManager::PopWindow(newItemTip)->Init(newItemText, position);
}

std::string GameButton::GetTipStatus() {
    return HasNewItemTip() ? TipShown().ToString() : "";
}

void GameButton::ResetTipStatus() {
    if (HasNewItemTip()) {
        TipShown().SetValue(false);
    }
}

void GameButton::UnlockTipStatus() {
    if (HasNewItemTip()) {
        TipShown().SetValue(true);
    }
}
