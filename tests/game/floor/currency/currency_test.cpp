/*
 * Runs one purchase from start to end: money earned in two currencies, a price that must be met in
 * its own currency, the counter on screen, the saved totals and the profile that owns the item.
 * The steps share one balance, so each expected number depends on the steps before it.
 */
#include "game/floor/currency/currency.h"

#include "engine/ui/label.h"
#include "framework/core/saves/player_data.h"
#include "game/floor/currency/buyable.h"
#include "support/engine_test.h"

namespace {

using CurrencyTest = EngineTest;

TEST_F(CurrencyTest, APurchaseNeedsItsPriceAndBelongsToOneProfile) {
    WriteContent("vase.asset.json", R"({"$class": "Buyable", "currency": "coin", "price": 150})");
    LoadObjects(
        R"([{"name": "Coins", "rect": {}, "components": {"Label": {}, "CurrencyCounter": {"type": "coin"}}}])");
    const auto vase = Assets::Load<Buyable>("vase");
    Currency::Earn(eCurrency::coin, 149);
    Currency::Earn(eCurrency::diamond, 500);
    vase->Buy();
    EXPECT_FALSE(vase->HasBeenBought());
    EXPECT_EQ(Named<Label>("Coins")->Text(), "149");
    // Despite its name this adds to the balance: 149 + 1 is exactly the price, so the purchase
    // leaves 0.
    Currency::SetMoneyTo(1);
    vase->Buy();
    EXPECT_TRUE(vase->HasBeenBought());
    EXPECT_EQ(Named<Label>("Coins")->Text(), "0");
    EXPECT_EQ(PlayerData::LoadInt("PlayerMoney_spent"), 150);
    // The debug command takes away no more than there is.
    Currency::Earn(eCurrency::coin, 40);
    Currency::SetMoneyTo(-1000);
    EXPECT_EQ(Named<Label>("Coins")->Text(), "0");
    // The amount taken away comes off the earned total: 149 + 1 + 40 - 40 = 150.
    EXPECT_EQ(PlayerData::LoadInt("PlayerMoney_earned"), 150);
    PlayerData::SetCurrentProfileIndex(1);
    EXPECT_FALSE(vase->HasBeenBought());
}

}  // namespace
