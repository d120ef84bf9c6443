/*
 * Draws one inventory slot and follows it through the global events, reacting to those that carry
 * its own slot. An item is either in the visible column or parked outside it, hidden and with its
 * button off; TrayUI brings it in and makes it slide. A tap empties the slot at once, while the
 * item stays behind until its removal sprites have played. The `clicked` flag keeps the slot's
 * removal event from parking it sooner.
 */
#include "game/floor/tray/tray_item_ui.h"

#include "engine/data/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/audio/sfx_singleton_player.h"
#include "game/floor/tray/inventory.h"
#include "game/floor/tray/tray_ui.h"
#include "game/flow/parameters/game_parameters.h"
#include "game/flow/parameters/sound_parameters.h"

namespace {

// The parameter is in milliseconds: 300 gives 0.3.
float RemovalSeconds() {
    return static_cast<float>(GameParameters::Instance()->trayItemUIremoveDuration) / 1000;
}

}  // namespace

void TrayItemUI::Describe(Type<TrayItemUI>& type) {
    type.Field("productImage", &TrayItemUI::productImage);
    type.Field("button", &TrayItemUI::button);
    type.Field("removeImage", &TrayItemUI::removeImage);
    type.Field("removeSprites", &TrayItemUI::removeSprites);
    type.Method("OnClick", &TrayItemUI::OnClick);
}
REGISTER_TYPE(TrayItemUI);

void TrayItemDeletedState::Describe(Type<TrayItemDeletedState>& type) {
    type.Field("parentItem", &TrayItemDeletedState::parentItem);
}
REGISTER_TYPE(TrayItemDeletedState);

void TrayItemUI::InitTrayItem(Slot slot) {
    mySlot = std::move(slot);
    clicked = false;
    {
        const auto events = GameEventSystem::Context(this);
        events->productRemovedFromInventory.AddListener({this, &TrayItemUI::OnSlotEmptied});
        events->productRemovedFromInventoryWithAnimation.AddListener({this, &TrayItemUI::OnSlotEmptied});
        events->productAddedToInventory.AddListener({this, &TrayItemUI::OnSlotChanged});
        events->slotReservedInInventory.AddListener({this, &TrayItemUI::OnSlotChanged});
        events->slotPreviewChanged.AddListener({this, &TrayItemUI::OnSlotChanged});
    }
    // This may switch the image on for a slot that is already taken, so the call that hides the
    // item has to come after it.
    UpdateProductImage();
    productImage->preserveAspect = true;
    RemoveFromVisibleTray();
}

void TrayItemUI::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void TrayItemUI::OnSlotChanged(const Slot& slot) {
    if (slot == mySlot) {
        UpdateProductImage();
    }
}

// After a tap, OnClickRoutine does this same work once the removal sprites are through.
void TrayItemUI::OnSlotEmptied(const Slot& slot) {
    if (slot == mySlot && !clicked) {
        UpdateProductImage();
        RemoveFromVisibleTray();
    }
}

// Empty slots show nothing. A full one uses `fullSlotColor` and so keeps the look of a preview
// until ProductToInventory turns that colour white on landing.
void TrayItemUI::UpdateProductImage() {
    const Inventory::SlotState state = mySlot->state();
    productImage->SetEnabled(state != Inventory::SlotState::Empty);
    if (state == Inventory::SlotState::Empty) {
        productImage->SetColor(Color::Clear());
        return;
    }
    productImage->SetOverrideSprite(mySlot->GetPreviewSprite());
    productImage->SetColor(state == Inventory::SlotState::Full
                               ? fullSlotColor
                               : GameParameters::Instance()->trayItemUIPreviewColor);
}

void TrayItemUI::SetIsInVisibleTray() {
    isInVisibleTray = true;
    button->SetEnabled(true);
    UpdateProductImage();
}

void TrayItemUI::RemoveFromVisibleTray() {
    isInVisibleTray = false;
    productImage->SetEnabled(false);
    button->SetEnabled(false);
    // A move that went on would take it away from where it is parked.
    moveDownRoutine.Stop();
    // Distance left over from a stopped move would be added to the next one: with a pitch of 138,
    // that item would slide 276.
    moveOffset = 0;
    MoveToTopOfTray();
    // The item will show another product next, which has to land before it gets its full colour.
    fullSlotColor = GameParameters::Instance()->trayItemUIPreviewColor;
}

void TrayItemUI::MoveToTopOfTray() {
    GetTransform()->SetLocalPosition(TrayUI::Instance()->ParkingPosition());
}

void TrayItemUI::OnClick() {
    // The button is also enabled over empty and reserved slots, where a tap does nothing. A second
    // tap during the removal ends here too, as the slot is empty by then.
    if (mySlot->state() != Inventory::SlotState::Full) {
        return;
    }
    // Has to be set before Empty, whose event reaches OnSlotEmptied.
    clicked = true;
    // Raised while the slot still holds the product, so that listeners can read it.
    GameEventSystem::Events().productDestroyedInInventory.Invoke(mySlot);
    mySlot->Empty(true);
    StartRoutine(OnClickRoutine());
    const Ref<SoundParameters> sounds = SoundParameters::Instance();
    SFXSingletonPlayer::StaticPlay(sounds->removeItemFromTraySFX, sounds->trayAMG);
}

Routine TrayItemUI::OnClickRoutine() {
    button->SetEnabled(false);
    removeImage->SetEnabled(true);
    for (const Ref<Sprite>& sprite : removeSprites) {
        removeImage->SetSprite(sprite);
        // The sprites share the removal time equally: 0.3 seconds and 6 sprites give 0.05 each.
        // Together they last as long as the wait in MoveDownRoutine. With no sprites the loop is
        // not entered, so nothing is divided by zero.
        co_await Seconds(RemovalSeconds() / static_cast<float>(removeSprites.size()));
    }
    removeImage->SetEnabled(false);
    clicked = false;
    UpdateProductImage();
    RemoveFromVisibleTray();
}

// A second removal during a move extends that move instead of starting another. The distance grows
// by one pitch and the elapsed time is set back by a full duration: at 150 of 200 milliseconds it
// becomes -50, leaving 250 to go. The `animated` of such a call has no effect.
void TrayItemUI::MoveDown(bool animated) {
    if (!isInVisibleTray) {
        return;
    }
    moveOffset += TrayUI::trayItemUIactualHeight;
    if (moveDownRoutine.IsRunning()) {
        moveDownDuration -= GameParameters::Instance()->trayItemUImoveDownDuration;
    } else {
        moveDownRoutine = StartRoutine(MoveDownRoutine(animated));
    }
}

Routine TrayItemUI::MoveDownRoutine(bool animated) {
    const Vector3 start = GetTransform()->LocalPosition();
    const int duration = GameParameters::Instance()->trayItemUImoveDownDuration;
    // Reset before the wait and not after it, because MoveDown may already subtract from it while
    // the wait lasts.
    moveDownDuration = 0;
    // It takes a tap on the way: a player who clears the tray taps the next product at once.
    if (animated) {
        co_await Seconds(RemovalSeconds());
    }
    while (moveDownDuration < duration) {
        // Whole milliseconds are counted, so a frame of 16.67 adds 16.
        moveDownDuration += TruncateToInt(Time::Delta() * 1000);
        const float share =
            InverseLerp(0, static_cast<float>(duration), static_cast<float>(moveDownDuration));
        GetTransform()->SetLocalPosition(start - kUp * (moveOffset * share));
        co_await EndOfFrame();
    }
    // Puts the item exactly at its goal, whatever the last frame's share was, and clears the
    // distance for the next move.
    GetTransform()->SetLocalPosition(start - kUp * std::exchange(moveOffset, 0));
}
