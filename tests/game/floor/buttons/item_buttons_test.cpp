/*
 * Drives the product and restock buttons of the pantry through taps, and compares the tray, the
 * stock and the events heard. A tap only queues an order and may reserve a slot or a unit at once;
 * the stock itself changes when the hero works the order, which is why most tests look both before
 * and after FinishOrders. Later tests cover the look of a button, its upgrades, and the tips that
 * announce a new item when a shift starts.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_renderer.h"
#include "framework/services/pointer/pointable.h"
#include "game/floor/buttons/restock_button.h"
#include "game/floor/services/service_result.h"
#include "game/floor/shop/shop_upgrade.h"
#include "game/guidance/tips/tip.h"
#include "support/pantry.h"

namespace {

class ItemButtonsTest : public PantryTest {
protected:
    // An empty stock shows as an empty text, not as "0".
    std::string Badge() const { return cakes->FindInChildren<TextRenderer>()->Text(); }

    Ref<ProductButton> cakes = Named<ProductButton>("Cakes");
    Ref<RestockButton> oven = Named<RestockButton>("Oven");
};

// The stock is 2, so the first two taps reserve a slot and a unit each, shown by the question
// marks, and bring predictedQuantity to 0. The third reserves nothing but still becomes an order,
// which fails when the hero gets to it.
TEST_F(ItemButtonsTest, TapsBeyondTheStockReserveNothingAndEndInAMistake) {
    Watch({"consumeItem", "lastItemConsumed", "heroMistake"});
    EXPECT_EQ(Badge(), "2");
    EXPECT_EQ(Named<SpriteRenderer>("Stock")->SortingOrder(), cakes->GetSpriteRenderer()->SortingOrder() + 1);
    Tap({"Cakes", "Cakes", "Cakes"});
    EXPECT_EQ(Tray(), "cake? cake? -");
    EXPECT_EQ(cakes->predictedQuantity(), 0);

    FinishOrders();
    EXPECT_EQ(Tray(), "cake cake -");
    // For the last unit, lastItemConsumed comes before its consumeItem; the third order adds only
    // heroMistake.
    EXPECT_EQ(Heard(), "consumeItem lastItemConsumed consumeItem heroMistake");
    EXPECT_EQ(Badge(), "");
    EXPECT_NE(cakes->GetSpriteRenderer()->GetColor(), Color::White());

    // The shelf is empty, but the queued restock already counts, so the tap on the cakes can
    // reserve a slot for a unit that has yet to arrive.
    Tap({"Oven", "Cakes"});
    EXPECT_EQ(Tray(), "cake cake cake?");
    // Stops as soon as the unit lands, before the queued order takes it away again and the colour
    // with it.
    RunUntil([&] { return cakes->CurrentQuantity() > 0; });
    EXPECT_EQ(cakes->GetSpriteRenderer()->GetColor(), Color::White());
}

TEST_F(ItemButtonsTest, ALoopingRestockFillsUpUnlessItMayStopForAnotherOrder) {
    // Each case is loop, canBeStopped and the expected stock. One round brings 1 unit and the
    // shelf holds 4, so only a loop that may not be interrupted gets from 0 to 4 while the table's
    // order waits.
    const std::tuple<bool, bool, int> cases[] = {{true, true, 1}, {true, false, 4}, {false, false, 1}};
    for (const auto& [loop, canBeStopped, count] : cases) {
        cakes->SetCurrentQuantity(0);
        oven->restock->loop = loop;
        oven->restock->canBeStopped = canBeStopped;
        // Another order: an empty table would be none.
        const std::string table = Seat("Chat")->currentStation->Name();
        Tap({"Oven", table});
        FinishOrders();
        RunSeconds(1);
        EXPECT_EQ(cakes->CurrentQuantity(), count) << loop << canBeStopped;
    }
}

// With 2 on a shelf for 4, a delivery of 3 lands only 2. All 3 count as pending while they fly, so
// the shelf no longer asks for restocking, and the pending count still returns to 0 although one
// unit found no room.
TEST_F(ItemButtonsTest, ARestockAddsOnlyWhatFitsAndAFullShelfIsNoMistake) {
    int landed = 0;
    events.restockCount.DirectAddListener([&](const ItemButtonRestock& restock) { landed += restock.count; });
    oven->restock->quantity = 3;
    oven->DeliveryRestock();
    EXPECT_EQ(cakes->PendingRestocks(), 3);
    EXPECT_FALSE(oven->restock->AnyItemNeedsRestocking());
    RunSeconds(0.7f);
    EXPECT_EQ(landed, 2);
    EXPECT_EQ(Badge(), "4");
    EXPECT_EQ(cakes->PendingRestocks(), 0);
    EXPECT_FALSE(FindObject("FlyingItem"));

    // On the full shelf the oven's order neither starts work nor counts as a mistake.
    Watch({"heroMistake", "workStarting"});
    Tap({"Oven"});
    FinishOrders();
    EXPECT_EQ(Heard(), "");
}

TEST_F(ItemButtonsTest, AFullTrayRefusesTheWorkAndKeepsTheUnit) {
    Watch({"inventoryFull", "heroMistake"});
    // Tea, fig and tea take all three slots, so the cake's order fails and its stock stays at 2.
    Tap({"Tea", "Figs", "Tea", "Cakes"});
    FinishOrders();
    EXPECT_EQ(Tray(), "tea fig tea");
    EXPECT_EQ(Heard(), "inventoryFull heroMistake");
    EXPECT_EQ(cakes->CurrentQuantity(), 2);
}

TEST_F(ItemButtonsTest, ItIsSmallOnlyWhileAPressIsOnIt) {
    const Ref<Pointable> hitbox = cakes->pointable;
    std::vector<float> scales;
    // Calls each trigger through a member pointer and notes the scale after it. Entering alone
    // changes nothing; leaving during a press restores the size, and coming back before the
    // release shrinks the button again.
    for (auto step :
         {&Pointable::TriggerOnPointerEnter, &Pointable::TriggerOnPressed, &Pointable::TriggerOnPointerExit,
          &Pointable::TriggerOnPointerEnter, &Pointable::TriggerOnReleased}) {
        (*hitbox.*step)();
        scales.push_back(cakes->GetTransform()->LocalScale().x);
    }
    EXPECT_THAT(scales, testing::ElementsAre(1, 0.9f, 1, 0.9f, 1));
}

TEST_F(ItemButtonsTest, AnUpgradeSwapsTheSpriteAndChildrenUntilItIsReset) {
    WriteContent("Dome.asset.json", R"({"$class": "ShopUpgrade", "inGameSprite": "art/lobby/oven.svg",
        "childrenToDeactivate": ["Count"]})");
    const Ref<ShopUpgrade> dome = Assets::Load<ShopUpgrade>("Dome");
    const Ref<Sprite> plain = cakes->GetSprite();
    cakes->SetAvailableUpgrades({dome});
    // Levels are indexes into the available upgrades: -1 means none applied, 0 the first.
    cakes->ApplyUpgradeLevel(-1);
    EXPECT_EQ(cakes->GetSprite(), plain);

    cakes->ApplyUpgradeLevel(0);
    // The upgrade's sprite is looked for as the texture in the renderer's property block.
    EXPECT_EQ(cakes->GetSpriteRenderer()->GetPropertyBlock().GetTexture("_MainTex"),
              dome->inGameSprite->GetTexture());
    EXPECT_FALSE(FindObject("Cakes/Stock/Count"));
    cakes->ResetUpgrade();
    EXPECT_EQ(cakes->GetSprite(), plain);
}

TEST_F(ItemButtonsTest, ADisabledStationDoesNotAnnounceItself) {
    LoadObjects(R"([{"template": "templates/kept/tips"},
        {"name": "Sofa", "components": {"Station": {"newItemTip": "@templates/tips/new_item"}}}])");
    Named<GameButton>("Sofa")->SetEnabled(false);
    events.startOfShift.Invoke(Assets::Load<CustomerLevel>("pantry:Day"));
    RunSeconds(1);
    EXPECT_FALSE(FindOfType<Tip>());
}

TEST_F(ItemButtonsTest, ANewItemIsAnnouncedOnlyOnce) {
    LoadObjects(R"([{"template": "templates/kept/tips"},
        {"name": "Jam", "components": {"GameButton": {"newItemTip": "@templates/tips/new_item"}}}])");
    const Ref<GameButton> jam = Named<GameButton>("Jam");
    // Runs the start of one shift and tells whether a tip came up. Switching the button off and on
    // first proves that enabling it again does not renew the announcement. The tip is closed so
    // that the next call cannot find it again, and IsSet still reports it afterwards, whereas a
    // plain test of the reference fails once its object is gone.
    const auto shiftShowsTip = [&] {
        jam->SetEnabled(false);
        jam->SetEnabled(true);
        events.startOfShift.Invoke(Assets::Load<CustomerLevel>("pantry:Day"));
        RunSeconds(1);
        const Ref<Tip> tip = FindOfType<Tip>();
        if (tip) {
            tip->Close();
            RunSeconds(1);
        }
        return tip.IsSet();
    };
    EXPECT_TRUE(shiftShowsTip());
    EXPECT_FALSE(shiftShowsTip());
    jam->ResetTipStatus();
    EXPECT_TRUE(shiftShowsTip());
}

TEST_F(ItemButtonsTest, ADisabledStationAnnouncesNothing) {
    LoadObjects(R"([{"template": "templates/kept/tips"},
        {"name": "Booth", "template": "Table", "components": {"Station": {"newItemTip": "@templates/tips/new_item"}}}])");
    // The disabled round comes first: a shift that starts then must not use up the announcement,
    // which the enabled round still expects.
    for (const bool enabled : {false, true}) {
        Named<GameButton>("Booth")->SetEnabled(enabled);
        events.startOfShift.Invoke(Assets::Load<CustomerLevel>("pantry:Day"));
        RunSeconds(1);
        EXPECT_EQ(FindOfType<Tip>().IsSet(), enabled);
    }
}

}  // namespace
