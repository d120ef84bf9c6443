/*
 * Drives the hero with taps on products, stations and the checkout desk, and judges him by the
 * events heard, the tray and the length of his state queue. A test first seats or spawns the
 * customers it needs, then calls Watch for the events that matter, so that the setup leaves no
 * trace in Heard(). Taps add orders to the queue, and FinishOrders lets them play out. Tests about
 * an interruption step in earlier, after a few frames or once RunUntil sees the state they need.
 */
#include "game/characters/character.h"
#include "game/floor/hero/hero_checkout_state.h"
#include "game/floor/mood/customer_mood.h"
#include "game/flow/objectives/base_objective.h"
#include "game/flow/objectives/delivery.h"
#include "support/pantry.h"

namespace {

class HeroTest : public PantryTest {
protected:
    /// Has a chat with each of that many customers, and waits until all stand in line.
    std::vector<Ref<Customer>> FillLine(int count) {
        std::vector<Ref<Customer>> line;
        for (int i = 0; i < count; ++i) {
            line.push_back(Seat("Chat"));
            line.back()->currentStation->OnClicked();
            // Waiting here before the next customer is seated keeps the order fixed: line[i] is
            // the customer at checkout spot i. The count must not exceed the number of spots.
            RunUntil([&] { return CheckoutStation::Instance()->Spots()[i]->IsOccupied(); });
        }
        return line;
    }
};

TEST_F(HeroTest, ASecondTapOnAStationQueuesOnlyItsWalk) {
    const Ref<Station> table = Seat("Tea")->currentStation;
    Watch({"productServed", "heroMistake"});
    Tap({"Tea", "Figs", table->Name(), table->Name()});
    // The seventh state is the walk of the second tap on the table; work queued for that tap as
    // well would raise the count.
    EXPECT_EQ(hero->StateQueueCount(), 7);
    EXPECT_FALSE(hero->WillConsumeProduct(ProductNamed("fig")));
    EXPECT_TRUE(hero->WillConsumeAnyProductFromInventory());
    FinishOrders();
    EXPECT_EQ(Heard(), "productServed");
    // The tray held tea and then fig; once the tea is served, the fig moves up to the first slot.
    EXPECT_EQ(Tray(), "fig - -");
    EXPECT_EQ(hero->currentStation, table);
}

TEST_F(HeroTest, AMistakeDropsOnlyTheOrderThatFailed) {
    const Ref<Station> table = Seat("Tea")->currentStation;
    Watch({"heroMistake", "loot"});
    // The tea has not been fetched, so the tap on the table fails, while the order for figs behind
    // it is still carried out.
    Tap({table->Name(), "Figs"});
    FinishOrders();
    EXPECT_EQ(Heard(), "heroMistake loot");
}

TEST_F(HeroTest, ItWaitsAtAReservedStationForTheCustomer) {
    const Ref<Customer> customer = Spawn("Chat");
    const auto reserved = [] {
        return std::ranges::find_if(Station::AllStations(), [](const Ref<Station>& station) {
            return station->IsReserved() && station->AccessibleByHero();
        });
    };
    RunUntil([&] { return reserved() != Station::AllStations().end(); });
    const Ref<Station> table = *reserved();
    // Slowed down so that the hero reaches the table first; the ASSERT below stops the test if
    // that premise does not hold.
    customer->SetSpeed(1);
    table->OnClicked();
    Watch({"workStarting", "heroMistake"});
    RunUntil([&] { return hero->currentStation == table; });
    ASSERT_FALSE(table->IsOccupied());
    FinishOrders();
    EXPECT_EQ(Heard(), "workStarting");
}

TEST_F(HeroTest, AStaleSelectionDoesNotSwallowTheNextStationTap) {
    const Ref<Station> table = Seat("Chat")->currentStation;
    Watch({"workFinished", "heroMistake"});
    // The flag is set without raising any customer's handUp, so the tap has to count as an
    // ordinary order to the hero.
    hero->aCustomerIsSelected = true;
    table->OnClicked();
    FinishOrders();
    EXPECT_EQ(Heard(), "workFinished");
}

TEST_F(HeroTest, AStationThatTheSelectedCustomerCannotTakeIsAMistake) {
    const Ref<Customer> customer = Seat("Chat");
    customer->handUp = hero->aCustomerIsSelected = true;
    Watch({"heroMistake", "customerUnSelectRequest"});
    customer->currentStation->OnClicked();
    // No frames are run after the click, so both events and the empty queue come from the click
    // itself.
    EXPECT_EQ(Heard(), "heroMistake customerUnSelectRequest");
    EXPECT_EQ(hero->StateQueueCount(), 0);
}

TEST_F(HeroTest, AMissionWaitsForTheWalkAndTheQueueResumesAfterIt) {
    LoadObjects(R"([{"name": "Mission", "active": false, "components": {"DataObjective": {}}}])");
    const Ref<BaseObjective> mission = Named<BaseObjective>("Mission");
    Watch({"heroArrivedAtDestination", "requestObjectiveActivation", "loot"});
    Tap({"Tea", "Figs"});
    // Two frames put the hero on his way to the tea before the mission is announced.
    RunFrames(2);
    events.missionPrepare.Invoke(mission);
    Tap({"Table1"});
    RunSeconds(4);
    EXPECT_EQ(Heard(), "heroArrivedAtDestination requestObjectiveActivation");

    events.missionFinished.Invoke(mission);
    RunFrames();
    FinishOrders();
    // Heard() starts afresh after each reading, so this list holds just what followed the mission.
    // The hero arrives at the tea once more before its loot, and the tap on Table1 during the
    // mission adds no arrival.
    EXPECT_EQ(Heard(), "heroArrivedAtDestination loot heroArrivedAtDestination loot");
}

TEST_F(HeroTest, ItGoesOnWithItsQueueAfterBeingDisabled) {
    Tap({"Tea", "Figs"});
    RunFrames(5);
    hero->SetEnabled(false);
    RunFrames(5);
    hero->SetEnabled(true);
    FinishOrders();
    EXPECT_EQ(Tray(), "tea fig -");
}

TEST_F(HeroTest, ASecondHeroRemovesItself) {
    const Ref<Hero> second = SceneObject::Create("Twin")->Add<Hero>();
    RunFrames();
    EXPECT_TRUE(TakeError("Multiple Instances of Hero!"));
    // A Ref turns false once its object is destroyed.
    EXPECT_FALSE(second);
    EXPECT_EQ(Hero::Instance(), hero);
}

TEST_F(HeroTest, OffTheFloorItStartsAtTheDesk) {
    hero->GetTransform()->SetPosition({40, 0, 0});
    hero->ReplaceOnNavMesh({});
    EXPECT_EQ(hero->GetTransform()->Position(), CheckoutStation::Instance()->heroPoints.WorldPosition());
}

TEST_F(HeroTest, ADeliveryTakesItsProductAndEndsInTheRightHand) {
    Tap({"Tea"});
    FinishOrders();
    const auto delivery = std::make_shared<Delivery>();
    delivery->giveTime = 500;
    delivery->product = Assets::Load<ProductRequest>("pantry:Tea");
    delivery->instanciedObject = SceneObject::Create("Parcel");
    Watch({"deliverySuccess"});
    hero->DoDelivery(delivery);
    // giveTime is in milliseconds: at 0.4 s the tea is still held, at 0.6 s the 500 ms are over.
    RunSeconds(0.4f);
    EXPECT_EQ(Tray(), "tea - -");
    RunSeconds(0.2f);
    EXPECT_EQ(Tray(), "- - -");
    EXPECT_EQ(Heard(), "deliverySuccess");
    EXPECT_EQ(delivery->instanciedObject->GetTransform()->Parent(), hero->GetCharacter()->rightHand);
}

TEST_F(HeroTest, OneTapChecksOutTheWholeLineAsACombo) {
    FillLine(3);
    std::vector<int> combos;
    // Both listeners fill one vector, the end of the series as a negative number, so the order of
    // the two events is checked too. Three customers give 2, 3, -3, as the first checkout is no
    // combo yet.
    events.checkoutComboEvent.DirectAddListener([&](int combo) { combos.push_back(combo); });
    events.endCheckoutSerie.DirectAddListener([&](int combo) { combos.push_back(-combo); });
    Tap({"Checkout"});
    FinishOrders();
    EXPECT_THAT(combos, testing::ElementsAre(2, 3, -3));
}

TEST_F(HeroTest, AnotherTapEndsTheCheckoutAfterThePresentCustomer) {
    FillLine(2);
    Watch({"customerCheckout", "checkoutComboEvent", "loot"});
    Tap({"Checkout"});
    RunUntil([&] { return hero->IsInState<HeroCheckoutState>(); });
    Tap({"Tea"});
    FinishOrders();
    // Two customers stood in line, but the tap on the tea ends the series after one checkout, so
    // no combo is heard.
    EXPECT_EQ(Heard(), "customerCheckout loot");
}

TEST_F(HeroTest, ACustomerWhoGivesUpInMidCheckoutDoesNotStrandIt) {
    const Ref<Customer> customer = FillLine(1)[0];
    Watch({"customerCheckout", "endCheckoutSerie"});
    Tap({"Checkout"});
    RunUntil([&] { return hero->IsInState<HeroCheckoutState>(); });
    customer->mood->SetStateToBeforeMoodDropping(1, 1);
    RunUntil([&] { return customer->mood->IsDead(); });
    FinishOrders();
    EXPECT_EQ(Heard(), "");
}

}  // namespace
