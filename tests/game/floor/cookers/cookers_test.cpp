/*
 * Follows an item from the button that supplies it into a cooker, through cooking, being ready and
 * spoiling, to the tray or a restock. Dough has a single unit that is away while the stove uses it
 * and returns when the cake is taken or spoils. Time runs on the level clock, which stands still
 * during an intro, and the clocks on screen have to agree with it. Most tests begin with
 * StartCooking, which leaves the stove just started and the event record empty.
 */
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "framework/services/pointer/pointable.h"
#include "game/floor/cookers/cooker_button.h"
#include "game/floor/cookers/self_cooking_item_button.h"
#include "game/flow/scheduling/level_scheduler.h"
#include "game/guidance/feedback/decay_clock_ui.h"
#include "game/guidance/feedback/work_clock_ui.h"
#include "support/pantry.h"

namespace {

/// Dough, or flour twice, gives a raw cake. The stove makes it a cake that spoils; the grill, while it is
/// active, restocks the cakes with it.
constexpr std::string_view kKitchen = R"(,
    {"name": "Dough", "template": "templates/floor/button", "position": [2.5, 2], "components": {"GameButton": null,
        "CookerButton": {"materialControler": ".", "pointable": ".", "initialQuantity": 1, "maxQuantity": 1,
                         "cookingItem": {"product": "pantry:cake"}, "workAnimation": {"duration": 200}}}},
    {"name": "Flour", "template": "templates/floor/ingredient_button", "position": [4, 2], "components": {
        "IngredientButton": {"parentAssembler": "."},
        "CompoundAssembler": {"myButtons": ["."], "recipes": [{"resultType": "cook", "cookResult": {"product": "pantry:cake"},
            "steps": [{"button": ".", "balloonSprite": "art/products/map.svg"}, {"button": ".", "balloonSprite": "art/products/map.svg"}]}]}}},
    {"name": "Stove", "template": "templates/floor/button", "position": [5.5, 2], "components": {"GameButton": null,
        "Anchor#clock": {"ownerField": "clockPoint", "points": [[0, 1]]},
        "Animator": {"controller": {"parameters": {"cooking": "trigger", "cookingDuration": "float"},
            "states": {"Empty": {}, "Baking": {"clip": {"length": 2}}}, "transitions": [{"to": "Baking", "when": "cooking"}]}},
        "SelfCookingItemButton": {"materialControler": ".", "pointable": ".", "maxQuantity": 1, "decays": true,
            "workAnimation": {"duration": 200},
            "cookingToLootItems": [{"cookingItem": {"product": "pantry:cake"}, "loot": {"product": "pantry:cake"}}]}}},
    {"name": "Grill", "active": false, "template": "templates/floor/button", "position": [7, 2], "components": {"GameButton": null,
        "SelfCookingItemButton": {"maxQuantity": 1, "resultType": "restock", "workAnimation": {"duration": 200},
            "cookingToRestockItems": [{"cookingItem": {"product": "pantry:cake"},
                                       "restock": {"itemButtons": ["Cakes"], "quantity": 2}}]}}})";

class CookersTest : public PantryTest {
protected:
    CookersTest() : PantryTest(kKitchen) {}

    /// Until the stove begins.
    void StartCooking() {
        // The watch has to be set before the tap, or the start could be missed. Heard empties the
        // record, so the event that ends the wait does not show up in the test's later
        // comparisons.
        Watch({"selfCookingStarted"});
        Tap({"Dough"});
        RunUntil([this] { return !Heard().empty(); });
    }

    // The share of a full turn, from 0 to 1. The hand turns clockwise, which lowers the z angle:
    // 270 degrees gives 1 - 270 / 360 = 0.25. A hand exactly at 0 reads as 1.
    static float TurnOfHand(const Ref<Component>& clock) {
        return 1 - clock->GetTransform()->FindChild("Hand")->Euler().z / 360;
    }

    Ref<CookerButton> dough = Named<CookerButton>("Dough");
    Ref<SelfCookingItemButton> stove = Named<SelfCookingItemButton>("Stove");
};

TEST_F(CookersTest, ATappedItemStopsSpoilingAndBringsTheDoughBackWhenItIsTaken) {
    StartCooking();
    Watch({"gameButtonClicked", "decay"});
    // The only unit is in the stove, so the dough cannot be pressed.
    EXPECT_FALSE(dough->pointable->IsEnabled());
    // A tap while the cake is still baking is ignored: no click is heard.
    Tap({"Stove"});
    RunSeconds(1.7f);
    EXPECT_EQ(Heard(), "");
    // Cooking takes 1.5 s and the clip is 2 s long, so it has to play at 2 / 1.5 = 4 / 3 of its
    // speed to end on time.
    EXPECT_FLOAT_EQ(stove->Find<Animator>()->GetFloat("cookingDuration"), 4.f / 3);

    // The slow hero would arrive after the cake had spoiled; that no decay is heard shows that the
    // tap stopped it.
    hero->SetSpeed(0.4f);
    Tap({"Stove"});
    EXPECT_EQ(Tray(), "cake? - -");
    FinishOrders();
    EXPECT_EQ(Heard(), "gameButtonClicked");
    EXPECT_EQ(Tray(), "cake - -");
    EXPECT_TRUE(dough->pointable->IsEnabled());
    EXPECT_TRUE(stove->CanCook());
    EXPECT_FALSE(FindOfType<DecayClock_UI>());
}

TEST_F(CookersTest, AnItemLeftAloneSpoilsOnTheLevelClockWhichItsClockShowsInThirds) {
    StartCooking();
    Watch({"decay"});
    const Ref<DecayClock_UI> clock = FindOfType<DecayClock_UI>();
    const Ref<Sprite> plainFace = clock->Find<Image>()->GetSprite();
    // Seconds to run, expected turn, and whether the item is ready. The thirds of the dial stand
    // for 1.5 s of cooking, 3 s of being ready and 1.5 s of warning. The moments fall at 0.75, 3
    // and 5.25 s, the middle of each third: 1/6, 1/2 and 5/6. In the last third IsReady is already
    // false.
    const std::tuple<float, float, bool> moments[] = {
        {0.75f, 1 / 6.f, false}, {2.25f, 0.5f, true}, {2.25f, 5 / 6.f, false}};
    for (const auto& [seconds, turn, isReady] : moments) {
        RunSeconds(seconds);
        events.introStarted.Invoke();
        // These 5 seconds pass during an intro and must not move the hand; counted in, they would
        // put even the first moment near the end.
        RunSeconds(5);
        events.introFinished.Invoke();
        EXPECT_NEAR(TurnOfHand(clock), turn, 0.02f);
        EXPECT_EQ(stove->IsReady(), isReady);
        EXPECT_EQ(clock->Find<Image>()->GetSprite() != plainFace, isReady);
    }
    // 5.25 + 0.65 = 5.9 s is just short of the full 6 s; the next 0.85 s pass it.
    RunSeconds(0.65f);
    EXPECT_EQ(Heard(), "");
    RunSeconds(0.85f);
    EXPECT_EQ(Heard(), "decay");
    EXPECT_FALSE(clock);
    EXPECT_TRUE(dough->IsAvailable());
    EXPECT_TRUE(stove->CanCook());
}

TEST_F(CookersTest, AnItemThatNoLongerFitsTheTrayCanBeTappedAgain) {
    StartCooking();
    RunUntil([this] { return stove->IsReady(); });
    Tap({"Stove"});
    // Takes away the slot that the tap reserved and fills the tray, so the hero arrives with no
    // room for the cake. The cooker must then accept another tap once one tea has gone.
    hero->GetInventory()->CancelAllReservations();
    for (int i = 0; i < 3; ++i) {
        hero->GetInventory()->GetSlotAt(i)->Fill(ProductNamed("tea"));
    }
    FinishOrders();
    events.inventoryProductConsumed.Invoke(ProductNamed("tea"));
    Tap({"Stove"});
    FinishOrders();
    EXPECT_EQ(Tray(), "tea tea cake");
}

TEST_F(CookersTest, TwoFreeCookersBothTakeAnItemAndTwoBusyOnesAreOneMistake) {
    Named<SelfCookingItemButton>("Grill")->Owner()->SetActive(true);
    // The first flour holds a slot like any open compound. The second completes a recipe whose
    // result goes into a cooker, so the slot is given up.
    Tap({"Flour"});
    EXPECT_EQ(Tray(), "cake? - -");
    Tap({"Flour"});
    EXPECT_EQ(Tray(), "- - -");
    Watch({"selfCookingStarted", "heroMistake"});
    const Ref<Station> table = Seat("Chat")->currentStation;
    Tap({"Dough", table->Name()});
    FinishOrders();
    // The one flour cake starts both the stove and the grill. The dough then finds both busy,
    // which is a single mistake, and the table's order after it still stands.
    EXPECT_EQ(Heard(), "selfCookingStarted selfCookingStarted heroMistake");
    EXPECT_EQ(hero->currentStation, table);

    RunUntil([] { return Named<SelfCookingItemButton>("Grill")->IsReady(); });
    Tap({"Grill"});
    FinishOrders();
    // Gives the grill's 2 cakes time to land on the 2 in stock.
    RunSeconds(1);
    EXPECT_EQ(Named<ItemButton>("Cakes")->CurrentQuantity(), 4);
}

TEST_F(CookersTest, TheWorkClockTurnsOnceAndTakesItsCanvasAlong) {
    const Ref<SceneObject> canvas = SceneObject::CreateRect("Canvas");
    const auto clock =
        Instantiate(Assets::Load<WorkClock_UI>("templates/feedback/work_clock"), canvas->GetTransform());
    clock->StartTime = LevelScheduler::LevelTime();
    // Level time counts in milliseconds, so the clock runs for 2 s and half a second is a quarter
    // turn.
    clock->EndTime = clock->StartTime + 2000;
    RunSeconds(0.5f);
    EXPECT_NEAR(TurnOfHand(clock), 0.25f, 0.02f);
    EXPECT_NEAR(Named<Image>("WorkClock/Fill")->FillAmount(), 0.25f, 0.02f);
    // 0.5 + 1.6 = 2.1 s is past the end, and the clock removes the canvas it was placed on, not
    // just itself.
    RunSeconds(1.6f);
    EXPECT_FALSE(canvas);
}

}  // namespace
