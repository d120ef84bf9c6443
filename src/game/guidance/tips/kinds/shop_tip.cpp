/*
 * Shows a pop-up in the shop of one level, through the same request queue as other tips. The start
 * of the shop hides an object and begins a wait; after it the tip asks the tracker, and DoOpen
 * runs once the request is granted. Two ways lead on from there, a failed opening and the player's
 * close: both bring the hidden object back and let the tracker move on, but only the close marks
 * the tip as done.
 */
#include "game/guidance/tips/kinds/shop_tip.h"

#include "engine/data/describe.h"
#include "engine/ui/canvas.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/localization/localization.h"
#include "framework/services/pointer/pointer_manager.h"
#include "framework/services/windows/popup_manager.h"
#include "game/floor/shop/shop.h"
#include "game/flow/levels/customer_level.h"
#include "game/flow/scheduling/level_scheduler.h"
#include "game/guidance/tips/tip.h"
#include "game/guidance/tips/tips_pointer_release.h"
#include "game/guidance/tips/tips_tracker.h"
#include "game/guidance/tips/unlock_popup.h"

namespace {

constexpr float kMillisecondsPerSecond = 1000;

}  // namespace

void ShopTip::Describe(Type<ShopTip>& type) {
    type.Field("level", &ShopTip::level);
    type.Field("popup", &ShopTip::popup);
    type.Field("title", &ShopTip::title).Annotate(LocalizedTextAttribute{});
    type.Field("secondMessage", &ShopTip::secondMessage).Annotate(LocalizedTextAttribute{});
    type.Field("sprite", &ShopTip::sprite);
    type.Field("delay", &ShopTip::delay);
    type.Field("hideThis", &ShopTip::hideThis);
}
REGISTER_TYPE(ShopTip);

void ShopTip::InternalInit(EventHolder& events) {
    events.startOfShop.AddListener({this, &ShopTip::OnStartOfShop});
}

void ShopTip::OnStartOfShop() {
    const Ref<LevelScheduler> scheduler = LevelScheduler::Instance();
    if (!scheduler || !level || LevelScheduler::CurrentLevel() != level) {
        return;
    }
    // Kept as a reference, because ShowHiddenAgain has to reach the same object later from either
    // way out.
    hidden = FindObject(hideThis);
    if (hidden) {
        hidden->SetActive(false);
    }
    scheduler->StartRoutine(RequestAfterDelay());
}

Routine ShopTip::RequestAfterDelay() {
    // A delay of 1500 waits 1.5 seconds.
    co_await Seconds(static_cast<float>(delay) / kMillisecondsPerSecond);
    RequestOpen();
}

Ref<Tip> ShopTip::DoOpen(const TipCorners& /*corners*/) {
    const Ref<Shop> shop = Shop::Instance();
    // The counter's canvas, not a price tag's: a tap on the pop-up would also reach the tag behind it.
    const Ref<Canvas> canvas = shop ? shop->ShopCanvas() : nullptr;
    // Shopping may be over by now: a pop-up on the hidden shop could be neither seen nor tapped.
    const Ref<UnlockPopup> opened = canvas && canvas->IsActiveAndEnabled() && popup
                                        ? PopupManager::PopWindow(popup, false, canvas)
                                        : nullptr;
    // The tracker alone is told, not Seen(): the done flag stays unset and the listener stays
    // registered, so a later shop can ask again.
    if (!opened) {
        ShowHiddenAgain();
        myTracker->Seen();
        return {};
    }
    // A clear still pending from an earlier tip is cancelled first, or it could lift the block set
    // on the next line.
    TipsPointerRelease::Cancel(VRAXPointerManager::Tips);
    PointerManager::Block(VRAXPointerManager::Tips, true);
    // The pop-up localizes what it is given.
    opened->Init(title, message, secondMessage, false, sprite, {this, &ShopTip::OnPopupClosed});
    // Empty on success too, so the result does not tell whether the pop-up opened.
    return {};
}

void ShopTip::OnPopupClosed() {
    Seen();
    ShowHiddenAgain();
    TipsPointerRelease::ClearAfterRelease(VRAXPointerManager::Tips);
}

void ShopTip::ShowHiddenAgain() {
    if (hidden) {
        hidden->SetActive(true);
    }
}
