/*
 * Builds the column of tray items for a new inventory and keeps it in the inventory's order. When
 * an inventory announces itself, the old tray is torn down, backgrounds are made, and a routine
 * creates one item per slot at the end of the frame. Loot that got a slot starts a flight from its
 * button to the matching item; a removed product sends its item to the back and slides the later
 * ones along. The pitch and the first position are static, and both parking and sliding depend on
 * them. The panel must be enabled before the inventory is constructed, or it misses the
 * announcement.
 */
#include "game/floor/tray/tray_ui.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/audio/sfx_singleton_player.h"
#include "game/characters/space/plane_proj.h"
#include "game/floor/buttons/item_button.h"
#include "game/floor/services/service_result.h"
#include "game/floor/tray/inventory.h"
#include "game/floor/tray/product_to_inventory.h"
#include "game/floor/tray/tray_item_ui.h"
#include "game/flow/levels/customer_level.h"
#include "game/flow/parameters/sound_parameters.h"

namespace {

// Lets the searches below compare items by the slot that they show.
const TrayItemUI::Slot& SlotOf(const Ref<TrayItemUI>& item) {
    return item->GetSlot();
}

}  // namespace

void TrayUI::Describe(Type<TrayUI>& type) {
    type.Field("productToInventoryTemplate", &TrayUI::productToInventoryTemplate);
    type.Field("trayItemTemplate", &TrayUI::trayItemTemplate);
    type.Field("trayItemBGTemplate", &TrayUI::trayItemBGTemplate);
    type.Field("trayItemBGParent", &TrayUI::trayItemBGParent);
    type.Field("displayLevelNumber", &TrayUI::displayLevelNumber);
    type.Field("storyLevelCalendar", &TrayUI::storyLevelCalendar);
    type.Field("challengeLevelCalendar", &TrayUI::challengeLevelCalendar);
    type.Field("dayText", &TrayUI::dayText);
    type.Field("challengeNumberText", &TrayUI::challengeNumberText);
}
REGISTER_TYPE(TrayUI);

void TrayUI::OnEnable() {
    // Items reach the panel through this when they park, which they first do in InitTrayItem.
    instance = this;
    const auto events = GameEventSystem::Context(this);
    events->lootToInventory.AddListener({this, &TrayUI::OnLootToInventory});
    events->productRemovedFromInventoryWithAnimation.AddListener({this, &TrayUI::OnProductThrownAway});
    events->productRemovedFromInventory.AddListener({this, &TrayUI::OnProductRemoved});
    events->inventoryFull.AddListener({this, &TrayUI::ErrorBlink});
    events->levelReady.AddListener({this, &TrayUI::OnLevelReady});
    events->inventoryCreated.AddListener({this, &TrayUI::InitWithInventory});
    const Ref<SceneObject> mainCanvas = FindWithTag("MainCanvas");
    // Without an object tagged as the main canvas, the flights use the canvas that this panel
    // belongs to.
    GUICanvas = mainCanvas ? mainCanvas->Find<Canvas>() : Canvas::Of(*this);
    myAnimator = Find<Animator>();
}

void TrayUI::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void TrayUI::OnLevelReady(const Ref<Level>& level) {
    const Ref<CustomerLevel> shift = level.As<CustomerLevel>();
    // A level that is not a CustomerLevel has no tray, so the panel is hidden for it as well.
    Owner()->SetActive(shift && !shift->hideTray);
    if (!displayLevelNumber || !shift) {
        return;
    }
    // A challenge falls back to the day label if it has no label of its own. Numbers are padded to
    // two digits: 7 is shown as 07, and 12 stays as it is.
    if (const Ref<Label> label = challengeNumberText && shift->isChallenge ? challengeNumberText : dayText) {
        label->SetText(Format("{:02}", shift->levelNumber));
    }
    if (challengeLevelCalendar) {
        challengeLevelCalendar->SetActive(shift->isChallenge);
    }
    if (storyLevelCalendar) {
        storyLevelCalendar->SetActive(!shift->isChallenge);
    }
}

void TrayUI::InitWithInventory(const Ref<Inventory>& inventory) {
    if (!inventory) {
        LogError("Trying to initialize TrayUI with null Inventory.");
        return;
    }
    RemoveLastTray();
    // Needed before the next two calls, as the backgrounds and the placing of the items both go by
    // it.
    size = inventory->GetSize();
    CreateBackgrounds();
    building = StartRoutine(CreateItemsContainer(inventory->GetAllSlots()));
}

void TrayUI::RemoveLastTray() {
    // Stopped first, or a routine still waiting for the end of the frame would add the old
    // inventory's items to the new tray.
    building.Stop();
    trayItems.clear();
    DestroyNow(itemsContainer);
    for (const Ref<SceneObject>& background : std::exchange(backgrounds, {})) {
        DestroyNow(background);
    }
}

// Shifts the column by half of what the template is taller than the pitch. With a height of 150
// and a pitch of 138 that is 6, so the first three backgrounds are put at -6, 132 and 270.
void TrayUI::CreateBackgrounds() {
    const float overhang = (trayItemTemplate->GetRect()->Size().y - trayItemUIactualHeight) / 2;
    for (int i = 0; i < size; ++i) {
        backgrounds.push_back(Instantiate(trayItemBGTemplate, trayItemBGParent));
        backgrounds.back()->GetTransform()->SetLocalPosition(
            kUp * (trayItemUIactualHeight * static_cast<float>(i) - overhang));
    }
}

// The slots are passed by value because the routine goes on after its caller has returned. Spare
// slots get an item too, ready to move up when another is removed.
Routine TrayUI::CreateItemsContainer(std::vector<Slot> slots) {
    // By then the backgrounds have been laid out.
    co_await EndOfFrame();
    itemsContainer = SceneObject::CreateRect("itemsContainer", trayItemBGParent->Parent());
    const Ref<RectTransform> container = itemsContainer->GetRect();
    // The container is anchored and placed like the parent of the backgrounds, so that PlaceItems
    // can carry local positions over from one to the other.
    container->SetAnchors(trayItemBGParent->AnchorMin(), trayItemBGParent->AnchorMax());
    container->SetAnchoredPosition(trayItemBGParent->AnchoredPosition());
    for (const Slot& slot : slots) {
        trayItems.push_back(Instantiate(trayItemTemplate, container));
        trayItems.back()->InitTrayItem(slot);
    }
    PlaceItems();
}

// The front item takes the last background: with three slots, items 0, 1 and 2 go to backgrounds
// 2, 1 and 0. The pitch is then measured from where the items really are, and its sign tells in
// which direction the column runs.
void TrayUI::PlaceItems() {
    for (int i = 0; i < size; ++i) {
        trayItems[i]->SetIsInVisibleTray();
        trayItems[i]->GetTransform()->SetLocalPosition(
            backgrounds[size - 1 - i]->GetTransform()->LocalPosition());
    }
    firstSlotLocalPosition = trayItems[0]->GetTransform()->LocalPosition();
    // A single slot has no pitch to measure.
    if (size > 1) {
        trayItemUIactualHeight = trayItems[1]->GetTransform()->LocalPosition().y - firstSlotLocalPosition.y;
    }
    // InitTrayItem parked these by the previous first position and pitch, so they are parked again
    // now that both are known.
    for (const Ref<TrayItemUI>& item : std::span(trayItems).subspan(size)) {
        item->MoveToTopOfTray();
    }
}

// With the first slot at -300, a pitch of 138 and three slots, this is -300 + 414 = 114. It is one
// pitch past the last slot at -24, so a single MoveDown brings a waiting item into that place.
Vector3 TrayUI::ParkingPosition() const {
    return Vector3(firstSlotLocalPosition, 0) + kUp * (trayItemUIactualHeight * static_cast<float>(size));
}

// The slot is already full at this point; the flight only catches up with it on screen. If no item
// shows the slot, as before the items are built, there is no flight.
void TrayUI::OnLootToInventory(const LootAndInventorySlot& looted) {
    if (const auto item = std::ranges::find(trayItems, looted.slot, SlotOf); item != trayItems.end()) {
        AnimateProductToTray(looted.loot->product, looted.loot->parentButton->GetTransform()->Position(),
                             *item);
    }
}

void TrayUI::AnimateProductToTray(const Ref<Product>& product, Vector3 worldPosition,
                                  const Ref<TrayItemUI>& item) {
    const Ref<ProductToInventory> flying = Instantiate(productToInventoryTemplate, GUICanvas->GetTransform());
    // The canvas's own size, and not its reference size, so that it starts on the button on any screen.
    const Rect area = GUICanvas->GetRect()->LocalRect();
    const Vector2 inView = PlaneProj::GetMainCamera()->WorldToViewport(worldPosition);
    // The viewport position runs from 0 to 1 across the view. On an area from (-960, -540) with a
    // size of (1920, 1080), (0.75, 0.5) becomes (480, 0). It must be set before InitWithSprite,
    // which takes the current position as the start of the flight.
    flying->GetTransform()->SetLocalPosition({area.Min() + inView * area.Size(), 0});
    flying->InitWithSprite(product->sprite, item, {this, &TrayUI::OnProductArrived});
}

void TrayUI::OnProductArrived() {
    Announce("Loot", SoundParameters::Instance()->itemArrivedOnTraySFX);
}

void TrayUI::ErrorBlink() {
    Announce("InventoryFull", SoundParameters::Instance()->trayFullSFX);
}

// The animator is optional; the sound plays without it.
void TrayUI::Announce(std::string_view trigger, const Ref<SFX>& sound) const {
    if (myAnimator) {
        myAnimator->SetTrigger(trigger);
    }
    SFXSingletonPlayer::StaticPlay(sound, SoundParameters::Instance()->trayAMG);
}

// Repeats the rotation that the inventory makes in OnProductDeleted, so that both lists keep the
// same order. With three slots in use and items A, B, C, D, removing B gives A, C, D and puts B at
// the very end; C and D slide, D coming in from the parking position.
void TrayUI::DeleteProduct(const Slot& slot, bool animated) {
    const auto emptied = std::ranges::find(trayItems, slot, SlotOf);
    if (emptied == trayItems.end()) {
        return;
    }
    std::rotate(emptied, emptied + 1, trayItems.end());
    trayItems.back()->isInVisibleTray = false;
    // Has to come before the moves, since MoveDown ignores items that are not in the visible tray.
    // The item that has just moved up into use would otherwise stay parked.
    for (const Ref<TrayItemUI>& item : std::span(trayItems).first(size)) {
        item->SetIsInVisibleTray();
    }
    // After the rotation `emptied` points at the item that followed the removed one, so those in
    // front of it keep still. Spare items in this range are skipped by MoveDown itself.
    for (const Ref<TrayItemUI>& item : std::span(emptied, trayItems.end())) {
        item->MoveDown(animated);
    }
}
