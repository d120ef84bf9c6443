#include "engine/ui/selectable.h"
#include "game/floor/currency/currency.h"
#include "game/floor/shop/shop.h"
#include "game/floor/shop/shop_button.h"
#include "game/floor/shop/shop_upgrade.h"
#include "pointer.h"
#include "serve.h"
#include "session.h"
#include "targets.h"

namespace {

/// After all the others, one of which may have to clear a tip out of the way.
constexpr int kRank = 1000;
constexpr float kWindowSeconds = 0.5f;

bool TapIfVisible(Session& session, const std::string& target) {
    // A window that is closing can still be seen beside the one that opened after it: the newest is tapped.
    const std::vector<Ref<SceneObject>> shown = VisibleObjects(target);
    const std::optional<Vector2> point = shown.empty() ? std::nullopt : ScreenPointOf(*shown.back());
    if (!point) {
        return false;
    }
    TapAt(session, *point);
    session.RunSeconds(kWindowSeconds);
    return true;
}

/// Buys what the coins allow, and then begins the shift.
bool Shopping(Session& session) {
    if (!Shop::Instance()) {
        return false;
    }
    // A purchase that the coins do not allow is looked at and put back.
    if (const Ref<SceneObject> buy = FindObject("Panel/Buy")) {
        const Ref<Button> button = buy->Find<Button>();
        return TapIfVisible(session, button && !button->IsInteractable() ? "Panel/Close" : "Panel/Buy");
    }
    for (const Ref<ShopButton>& tag : FindAllOfType<ShopButton>()) {
        const Ref<ShopUpgrade> upgrade = tag->NextUpgrade();
        if (upgrade && upgrade->price >= 0 &&
            upgrade->price <= Currency::GetAvailableAmount(eCurrency::coin)) {
            return TapIfVisible(session, tag->Name() + "/Price");
        }
    }
    return TapIfVisible(session, "OpenUp");
}

const bool added = AddChore(kRank, Shopping);

}  // namespace
