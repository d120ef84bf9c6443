/*
 * Runs the shop from its opening to the moment the player goes on. Opening creates the shop object
 * and raises an event, on which the shop blocks the pointer, collects what can still be bought and
 * builds a price tag for each of them. A purchase applies the upgrade, saves the location's
 * purchases and takes the coins; currency changes refresh the tags. Closing hides what was not
 * bought, removes the tags and releases the pointer before it announces the end. If nothing is for
 * sale, the shop closes at once.
 */
#include "game/floor/shop/shop.h"

#include "engine/device/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/audio/music_manager.h"
#include "framework/services/debug/cheat_function.h"
#include "framework/services/pointer/pointer_manager.h"
#include "game/floor/currency/currency.h"
#include "game/floor/shop/shop_button.h"
#include "game/floor/shop/shop_upgrade.h"
#include "game/flow/levels/level.h"
#include "game/flow/levels/location.h"
#include "game/flow/parameters/game_parameters.h"
#include "game/flow/parameters/sound_parameters.h"
#include "game/flow/scheduling/level_scheduler.h"
#include "game/guidance/materials/simple_instanced_material_control.h"

namespace {

constexpr float kBlinkEmission = 0.5f;
constexpr int kBlinks = 4;
constexpr int kBlinkTime = 200;  ///< Milliseconds.

const std::string& CurrentLocationName() {
    return LevelScheduler::CurrentLevel()->location()->Name();
}

int Coins() {
    return Currency::GetAvailableAmount(eCurrency::coin);
}

}  // namespace

void Shop::Describe(Type<Shop>& type) {
    type.Field("upgradePriceTagTemplate", &Shop::upgradePriceTagTemplate);
    type.Field("shopCanvas", &Shop::shopCanvas);
    type.Field("textLevelNumber", &Shop::textLevelNumber);
    type.Field("textMoneyNumber", &Shop::textMoneyNumber);
    type.Field("audioMixerGroup", &Shop::audioMixerGroup);
    type.Field("upgradablesParent", &Shop::upgradablesParent);
    type.Method("OnShopPlayButtonPressed", &Shop::OnShopPlayButtonPressed);
    AddCheat(type, CheatCategory::Data, "ShopBuyEverything", &ShopBuyEverything);
    AddCheat(type, CheatCategory::Data, "ShopReset", &ShopReset);
}
REGISTER_TYPE(Shop);

void Shop::StartShop() {
    Scenes::SetActive(Scenes::Find("MainFrame"));
    const Ref<SceneObject> shop = Instantiate(GameParameters::Instance()->shopTemplate);
    instance = shop->Find<Shop>();
    shop->SetName("Shop");
    // Comes last, because the new shop must have registered `InitShop` in `OnEnable` to hear it.
    GameEventSystem::Events().openShop.Invoke();
}

// The canvas is enabled from `GenerateShopUI` until `ShoppingFinished`, so a shop that exists but
// has nothing to sell does not count as open.
bool Shop::IsOpen() {
    return instance && instance->shopCanvas->IsEnabled();
}

void Shop::OnCreate() {
    shopCanvas->SetEnabled(false);
}

void Shop::OnEnable() {
    const auto events = GameEventSystem::Context(this);
    events->openShop.AddListener({this, &Shop::InitShop});
    events->OnCurrencyChange.AddListener({this, &Shop::RefreshShopAfterMoneyChange});
}

void Shop::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void Shop::InitShop() {
    PointerManager::Block(VRAXPointerManager::Shop, true);
    if (const Ref<MusicManager> music = MusicManager::Instance()) {
        music->Play(SoundParameters::Instance()->enteringShopMusic, true);
    }
    FindPurchasables();
    // `ShoppingFinished` also undoes the pointer block set above. In this case `shoppingFinished`
    // is raised without a `startOfShop` before it.
    if (upgradables.empty()) {
        ShoppingFinished();
        return;
    }
    GameEventSystem::Events().startOfShop.Invoke();
    GenerateShopUI();
}

void Shop::FindPurchasables() {
    upgradables = FindValidUpgradables();
    std::erase_if(upgradables, [](const Ref<IUpgradable>& upgradable) {
        // A negative level also keeps an object out of the shop. It needs its own test, because
        // `FullyUpgraded` is false for it.
        return upgradable->FullyUpgraded() || upgradable->CurrentUpgradeLevel() < 0;
    });
}

void Shop::GenerateShopUI() {
    shopCanvas->SetEnabled(true);
    textLevelNumber->SetText(Format("{:02}", LevelScheduler::CurrentLevel()->levelNumber));
    // Sorted by rising z and then walked backwards: objects at z 1, 3 and 2 get their tags in the
    // order 3, 2, 1. The stable sort keeps the order of equal depths predictable.
    std::ranges::stable_sort(upgradables, {}, [](const Ref<IUpgradable>& upgradable) {
        return upgradable->GetSceneObject()->GetTransform()->Position().z;
    });
    // Created once and used again when the tags are rebuilt after a reset.
    if (!upgradablesParent) {
        upgradablesParent =
            SceneObject::Create("UpgradablesParent", GetTransform()->Parent())->GetTransform();
    }
    for (auto upgradable = upgradables.rbegin(); upgradable != upgradables.rend(); ++upgradable) {
        (*upgradable)->DisplayUpgradable(true);
        const Ref<ShopButton> tag = Instantiate(upgradePriceTagTemplate, upgradablesParent);
        tag->SetName((*upgradable)->GetIdentifier() + " Tag");
        tag->upgradable = *upgradable;
        shopButtons.push_back(tag);
    }
    RefreshShopAfterMoneyChange();
}

void Shop::RefreshShopAfterMoneyChange() {
    textMoneyNumber->SetText(std::to_string(Coins()));
    RefreshShopButtons();
}

namespace {

/// Prices of things that stand side by side, such as three on the back wall, move sideways until they stand
/// apart, each as little as it can, so that every one reads whole over its own thing.
void KeepPricesApart(const std::vector<Ref<ShopButton>>& tags) {
    constexpr float kGap = 0.08f;  // World units.
    constexpr int kPasses = 24;    // Each pass may push a price into its other neighbour.
    struct Price {
        Ref<Transform> transform;
        Vector3 min;
        Vector3 max;
    };
    std::vector<Price> prices;
    for (const Ref<ShopButton>& tag : tags) {
        // Missing tags and tags without a price are left out of the layout.
        if (const Ref<RectTransform> price = tag ? tag->PriceTag() : nullptr) {
            const std::array<Vector3, 4> corners = price->WorldCorners();
            prices.push_back({price, corners[0], corners[2]});
        }
    }
    // The sum of both edges is twice the centre, which is enough to order the prices from left to
    // right.
    std::ranges::sort(prices, {}, [](const Price& price) { return price.min.x + price.max.x; });
    for (int pass = 0; pass < kPasses; ++pass) {
        for (size_t i = 0; i < prices.size(); ++i) {
            for (size_t j = i + 1; j < prices.size(); ++j) {
                Price& left = prices[i];
                Price& right = prices[j];
                // If the left price ends at 1.00 and the right one starts at 0.90, the overlap is
                // 0.18. Each moves by 0.09, to 0.91 and 0.99, which leaves the gap of 0.08.
                const float overlap = left.max.x + kGap - right.min.x;
                // Prices at different heights may share the same x range, so they are not pushed.
                if (overlap <= 0 || left.min.y >= right.max.y || right.min.y >= left.max.y) {
                    continue;
                }
                const Vector3 half(overlap / 2, 0, 0);
                left.min -= half;
                left.max -= half;
                right.min += half;
                right.max += half;
            }
        }
    }
    // The passes moved only the stored boxes. The transforms follow here, by the distance between
    // the stored corner and the real one.
    for (const Price& price : prices) {
        const std::array<Vector3, 4> corners = price.transform.As<RectTransform>()->WorldCorners();
        price.transform->SetPosition(price.transform->Position() + (price.min - corners[0]));
    }
}

}  // namespace

void Shop::RefreshShopButtons() {
    for (auto tag = shopButtons.rbegin(); tag != shopButtons.rend(); ++tag) {
        (*tag)->RefreshButton();
    }
    // Runs after the refresh because it measures the tags as they are then.
    KeepPricesApart(shopButtons);
}

// The button is taken by value, so the reference stays valid when `RemoveShopButton` erases the
// entry from the list.
void Shop::BuyUpgradeFromShopButton(Ref<ShopButton> shopButton) {
    const Ref<IUpgradable> upgradable = shopButton->upgradable;
    const Ref<ShopUpgrade> upgrade = shopButton->NextUpgrade();
    // A negative price marks an upgrade that cannot be bought; a price of 0 is allowed.
    if (!upgrade || upgrade->price < 0 || Coins() < upgrade->price) {
        return;
    }
    // The current level is the index of the upgrade to apply, so it is raised afterwards: at level
    // 0, upgrade 0 is applied and the level becomes 1.
    upgradable->ApplyUpgradeLevel(upgradable->CurrentUpgradeLevel());
    upgradable->SetCurrentUpgradeLevel(upgradable->CurrentUpgradeLevel() + 1);
    if (const Ref<SimpleInstancedMaterialControl> control = upgradable->GetMaterialControler()) {
        control->BlinkEmission(kBlinkEmission, kBlinks, kBlinkTime);
    }
    // Done before the coins are spent, so that a refresh caused by the currency change no longer
    // visits this tag.
    if (upgradable->FullyUpgraded()) {
        RemoveShopButton(shopButton);
    }
    std::vector<Purchase> purchases = GeneratePurchaseList();
    // The location's other levels may have objects that this one lacks.
    for (const Purchase& stored : LoadLocationPurchases(CurrentLocationName())) {
        // The present state wins over the stored one: with A at 2 now and A at 1 and B at 1
        // stored, the result is A at 2 and B at 1. Without this merge, saving would lose B.
        if (std::ranges::count(purchases, stored.upgradable_Identifier, &Purchase::upgradable_Identifier) ==
            0) {
            purchases.push_back(stored);
        }
    }
    // Lives until the function returns, so it spans the saved purchases, the payment and the
    // listeners of `upgradeBought`.
    const Preferences::Transaction together;
    SaveLocationPurchases(CurrentLocationName(), purchases);
    Currency::Spend(eCurrency::coin, upgrade->price);
    GameEventSystem::Events().upgradeBought.Invoke(upgradable);
}

void Shop::RemoveShopButton(const Ref<ShopButton>& shopButton) {
    Destroy(shopButton->Owner());
    std::erase(shopButtons, shopButton);
}

void Shop::RemoveAllShopButtons() {
    // The list is emptied before the first tag is destroyed, so it never holds destroyed ones.
    for (const Ref<ShopButton>& tag : std::exchange(shopButtons, {})) {
        Destroy(tag->Owner());
    }
}

void Shop::OnShopPlayButtonPressed() {
    ShoppingFinished();
}

void Shop::ShoppingFinished() {
    for (auto upgradable = upgradables.rbegin(); upgradable != upgradables.rend(); ++upgradable) {
        if (!(*upgradable)->IsAvailableForGameplay()) {
            (*upgradable)->DisplayUpgradable(false);
        }
    }
    shopCanvas->SetEnabled(false);
    RemoveAllShopButtons();
    PointerManager::Block(VRAXPointerManager::Shop, false);
    // Raised last, so that listeners find the shop closed, the tags gone and the pointer released.
    GameEventSystem::Events().shoppingFinished.Invoke();
}

void Shop::ShopBuyEverything() {
    if (!IsOpen()) {
        return;
    }
    // Walks a copy, because a purchase that completes an object erases its tag from the shop's own
    // list.
    for (const Ref<ShopButton>& tag :
         std::vector(instance->shopButtons.rbegin(), instance->shopButtons.rend())) {
        for (Ref<ShopUpgrade> next = tag->NextUpgrade(); next && next->price >= 0 && Coins() >= 0;
             next = tag->NextUpgrade()) {
            // The price is credited just before it is spent, so the balance ends where it began:
            // 50 coins and a price of 200 make 250, then 50 again.
            Currency::Earn(eCurrency::coin, next->price);
            instance->BuyUpgradeFromShopButton(tag);
        }
    }
}

void Shop::ShopReset() {
    if (!IsOpen()) {
        return;
    }
    int refund = 0;
    for (const Ref<IUpgradable>& upgradable : FindAllUpgradables()) {
        if (upgradable->CurrentUpgradeLevel() > 0) {
            refund += upgradable->AvailableUpgrades().front()->price;
            upgradable->ResetUpgrade();
        }
    }
    // The old tags go before the coins are credited, so the currency change has none of them to
    // refresh. The list of purchasables is then collected anew, since objects that were fully
    // upgraded are for sale again.
    instance->RemoveAllShopButtons();
    Currency::Earn(eCurrency::coin, refund);
    SaveLocationPurchases(CurrentLocationName(), {});
    instance->FindPurchasables();
    instance->GenerateShopUI();
}
