/*
 * Plays visits in a scene that has no checkout desk, so guests pay where they sit, and adds one
 * persistent customer who keeps a deckchair between visits. The helpers seat guests, start a
 * gesture game or hand the resident an order list. The tests then drive the floor through clicks
 * and events, and compare the raised events, in order, with an expected string. Assets and game
 * parameters are changed in place before the step that reads them, so the order of set-up matters.
 */
#include "game/characters/character.h"
#include "game/characters/states/work_state_param.h"
#include "game/floor/customers/persistent_customer.h"
#include "game/floor/customers/stationary_checkout.h"
#include "game/floor/gestures/base_gesture.h"
#include "game/floor/gestures/simple_game.h"
#include "game/floor/hero/hero_simple_game_state.h"
#include "game/floor/hero/hero_stationary_checkout_state.h"
#include "game/floor/mood/customer_mood.h"
#include "game/floor/services/service_result.h"
#include "game/flow/parameters/game_parameters.h"
#include "support/pantry.h"

namespace {

using Method = GameParameters::CheckoutMethod;

/// The pantry without its desk, and with a resident.
class BathhouseTest : public PantryTest {
protected:
    // The added objects start with a comma because they continue a list of scene objects. By the
    // time the body runs the base has built the scene, so the desk can be destroyed and the
    // resident looked up. Without a desk there is no line to join, and payment has to happen at
    // the seat.
    BathhouseTest()
        : PantryTest(R"(,
        {"name": "Residents", "components": {"PersistentCustomerManager": {}}},
        {"name": "Deckchair", "template": "templates/stations/station", "position": [3, 0], "components": {
            "Station": null, "PersistentCustomerSpawnStation": {"materialControler": ".", "pointable": ".",
                "customerWaitingAnimation": "sit", "parameters": "bath/services:Deckchair"}}},
        {"name": "Bench", "template": "templates/stations/station", "position": [6, -4],
         "components": {"Station": {"parameters": "bath/services:Bench"}}})") {
        DestroyNow(CheckoutStation::Instance()->Owner());
        resident = FindOfType<PersistentCustomer>();
    }

    // Makes the Chat service lead to a gesture game by changing the loaded service itself. The
    // returned game is the very object the service now points to, so a test can still alter its
    // timing or gestures, as long as it does so before the game starts.
    static Ref<SimpleGame> GiveChatAGame() {
        const Ref<SimpleGame> game = Assets::Load<SimpleGame>("bath/services:CombGame");
        const Ref<HeroService> chat = Assets::Load<HeroService>("pantry:Chat");
        chat->resultGame = std::make_shared<StartGame>();
        chat->resultGame->gameTemplate = game;
        return game;
    }

    // The guest must already sit at a station. The click only sends the hero, so the wait lasts
    // until a gesture exists and has finished opening; before that, progress or a finish would
    // meet no open pop-up.
    static void StartGameWith(const Ref<Customer>& guest) {
        guest->currentStation->OnClicked();
        RunUntil([] { return FindOfType<BaseGesture>() && FindOfType<BaseGesture>()->IsOpened(); });
    }

    // The order is completed under the checkout method in force at the time of the call, which is
    // what lets a test switch methods afterwards.
    static Ref<Customer> GuestWithBill() {
        const Ref<Customer> guest = Seat("Chat");
        guest->ValidateCurrentOrder();
        return guest;
    }

    /// Each order as the names of its station and its service.
    void OrderForResident(std::initializer_list<std::pair<std::string, std::string>> orders) const {
        const auto parameters = std::make_shared<CustomerParameters>();
        // With this starting mood a completed visit is heard as two heart payments in the tests
        // below.
        parameters->initialMood = 2;
        for (const auto& [station, service] : orders) {
            const auto order = std::make_shared<CustomerParameters::Order>();
            order->station = Assets::Load<StationParameters>("bath/services:" + station);
            order->service = Assets::Load<Service>("bath/services:" + service);
            parameters->orderList.push_back(order);
        }
        // The list is offered through an event, so nothing tells the caller whether the resident
        // took it. A resident who is busy refuses it, and that is heard as customerExit.
        events.findPersistentCustomer.Invoke(parameters);
    }

    // The first tap selects the resident on its deckchair and the second sends it to the bench.
    // The second order, at the deckchair, gives it a reason to come back. A failed ASSERT leaves
    // only this helper, not the test that called it.
    void SendResidentToBench() const {
        OrderForResident({{"Bench", "BringTowel"}, {"Deckchair", "ServeTea"}});
        Tap({"Deckchair", "Bench"});
        RunUntil([this] { return resident->RequiresHero(); });
        ASSERT_EQ(resident->currentStation->Name(), "Bench");
    }

    float DistanceFromSeat() const {
        return Distance(resident->GetTransform()->Position(), resident->PersistentPosition());
    }

    // The same object serves visit after visit, since it becomes available again instead of
    // leaving the floor.
    Ref<PersistentCustomer> resident;
};

TEST_F(BathhouseTest, AGameFinishedBeforeItsDeadlineEarnsAHeart) {
    const Ref<SimpleGame> game = GiveChatAGame();
    Watch({"quickAction", "quickActionExpired", "workFinished"});
    // Each case gives the deadline in milliseconds, the events expected and the hearts gained. The
    // game is finished after one second: 2000 is still ahead and earns a heart, 900 has passed and
    // raises the expiry, and 0 means no deadline, so neither quick event is raised.
    const std::tuple<int, std::string, int> cases[] = {{2000, "quickAction workFinished", 1},
                                                       {900, "quickActionExpired workFinished", 0},
                                                       {0, "workFinished", 0}};
    for (const auto& [time, raised, hearts] : cases) {
        game->quickActionTime = time;
        const Ref<Customer> guest = Seat("Chat");
        StartGameWith(guest);
        RunSeconds(1);
        // Read just before the finish, so the difference holds the reward of the game alone and
        // not hearts the guest had or gains later from the order.
        const int before = guest->mood->fullHearts();
        SimpleGame::FinishSimpleGame();
        EXPECT_EQ(guest->mood->fullHearts() - before, hearts);
        FinishOrders();
        EXPECT_EQ(Heard(), raised);
    }
    // Asked while the deadline is 0, as the last case left it.
    EXPECT_EQ(game->GetMaxMoodGain(), 2);
}

TEST_F(BathhouseTest, TheHerosPoseFollowsTheProgressAndHoldsWithIt) {
    GiveChatAGame()->gesturesParameters[0].animationProgress =
        GestureParameters::AnimationProgressType::Global;
    StartGameWith(Seat("Chat"));
    // Sets the progress and waits long enough for the arm to settle, then returns the rotation of
    // the joint that carries the right hand.
    auto armAt = [&](float progress) {
        FindOfType<BaseGesture>()->SetTotalProgress(progress);
        RunSeconds(0.7f);
        return hero->GetCharacter()->rightHand->Parent()->LocalRotation();
    };
    const Quaternion early = armAt(0.1f);
    EXPECT_GT(Angle(armAt(0.8f), early), 45);
    // Going back to 0.1 must give the first pose again to within a degree: the pose depends on the
    // progress, not on the time that has gone by.
    EXPECT_LT(Angle(armAt(0.1f), early), 1);
    EXPECT_TRUE(hero->IsInState<HeroSimpleGameState>());

    // Clearing the level in the middle of a game has to remove both the pop-up and its runner,
    // although the gesture was not finished.
    events.onClearLevel.Invoke();
    RunFrames();
    EXPECT_FALSE(FindOfType<BaseGesture>());
    EXPECT_FALSE(FindOfType<SimpleGameRunner>());
}

TEST_F(BathhouseTest, AGestureOrderThatMeetsAPlainServiceIsPlainWork) {
    const Ref<Customer> guest = Seat("Chat");
    // A parameter for a gesture game is queued by hand while the guest's service has no game
    // attached. The hero must treat it as ordinary work, complete the order and leave the guest
    // ready to pay at the seat.
    const auto stale = std::make_shared<HeroSimpleGameStateParam>(guest->currentStation);
    stale->timedAnimation.duration = 300;
    hero->EnqueueStateParam(stale);
    FinishOrders();
    RunUntil([&] { return guest->IsInState<CustomerStationaryCheckoutState>(); });
}

TEST_F(BathhouseTest, EachMethodTakesOnePaymentAtTheSeat) {
    Watch({"heroFinishedStationaryCheckout", "customerStationaryCheckout", "customerHeartCheckedout",
           "customerCheckout"});
    const std::string payment =
        "customerStationaryCheckout customerHeartCheckedout customerHeartCheckedout customerCheckout";
    // The names follow the order in which the toggle at the end of the loop steps through the
    // methods, so the list can't be reordered on its own.
    for (const std::string name : {"Stationary", "Immediate", "Classic"}) {
        EXPECT_EQ(HeroStationaryCheckoutState::ShowImmediateCheckout(), "Toggle immediate checkout " + name);
        const Ref<Customer> guest = Seat("Chat");
        const Ref<Station> table = guest->currentStation;
        guest->DoCheckoutForStationary();
        table->OnClicked();
        // The second click must not bring a second payment; the expected string has one
        // customerCheckout for both clicks.
        table->OnClicked();
        RunUntil([&] { return guest->IsExiting(); });
        // Only the classic method has the hero finish a checkout first; the payment events after
        // that are the same for all three.
        EXPECT_THAT(Heard(), name == "Classic" ? "heroFinishedStationaryCheckout " + payment : payment);
        EXPECT_TRUE(table->IsFree());
        HeroStationaryCheckoutState::ToggleImmediateCheckout();
    }
}

TEST_F(BathhouseTest, AChangeOfMethodNeitherNeedsNorLeavesABill) {
    // Both directions are tried: a guest whose order was completed without a bill must still pay
    // when bills are in force, and a guest with a bill must not need it once payment is immediate.
    for (const auto [first, second] :
         {std::pair(Method::Immediate, Method::Stationary), {Method::Stationary, Method::Immediate}}) {
        GameParameters::Instance()->checkoutMethod = first;
        const Ref<Customer> guest = GuestWithBill();
        GameParameters::Instance()->checkoutMethod = second;
        RunUntil([&] {
            // Each poll moves the floor on by nine more frames, so the wait goes in coarse steps.
            RunFrames(9);
            return guest->IsExiting();
        });
        // Gives an overhead icon the time to go away before the check that none is left.
        RunSeconds(1.1f);
        EXPECT_FALSE(FindOfType<StationaryCheckoutOverheadIcon>());
    }
}

TEST_F(BathhouseTest, PaymentsInARowAreACombo) {
    const Ref<Customer> plain = Seat("Chat");
    const Ref<Customer> golden = Seat("Chat");
    golden->mood->SetState(CustomerMood::State::Golden);
    SceneObject::Create("Combo")->Add<StationaryCheckoutComboManager>();
    std::string combos;
    events.stationaryCheckoutComboEvent.AddListener(
        {&*hero,
         [&](const auto& it) { combos += Format("{}/{} ", it.checkoutStreak, it.goldenCheckoutStreak); }},
        &*hero);
    // The first payment starts a streak and raises nothing. The second makes it 2 with 1 golden,
    // the third 3 with 2 golden, and the last 4 with the golden streak back at 0, because a plain
    // guest breaks that one.
    for (const Ref<Customer>& guest : {plain, golden, golden, plain}) {
        events.customerStationaryCheckout.Invoke(guest);
    }
    // Any other action ends the streak, here a tap on the tea. The golden payment after it is a
    // first one again, so no further text is added.
    Tap({"Tea"});
    events.customerStationaryCheckout.Invoke(golden);
    EXPECT_EQ(combos, "2/1 3/2 4/0 ");
}

TEST_F(BathhouseTest, AResidentPaysAndStaysAndTakesOneOrderListAtATime) {
    Watch({"customerHeartCheckedout", "customerCheckout", "customerExit"});
    // The second pass shows that the first one left the resident ready for a new list.
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_FALSE(PersistentCustomerManager::ActiveClients());
        OrderForResident({{"Deckchair", "ServeTea"}});
        EXPECT_TRUE(PersistentCustomerManager::ActiveClients());
        // Offered while the first list is still running, this one is turned away at once. The
        // customerExit it raises accounts for the refused visit, and the resident carries on with
        // the first.
        OrderForResident({{"Deckchair", "ServeTea"}});
        EXPECT_EQ(Heard(), "customerExit");

        resident->ValidateCurrentOrder();
        RunUntil([this] { return resident->IsAvailable(); });
        EXPECT_EQ(Heard(), "customerHeartCheckedout customerHeartCheckedout customerCheckout customerExit");
        // The exit is an event only: the resident still occupies its deckchair after paying.
        EXPECT_EQ(Named<Station>("Deckchair")->GetOccupant(), resident);
    }
}

TEST_F(BathhouseTest, AResidentsFirstVisitShowsEachPaidHeartOnce) {
    OrderForResident({{"Deckchair", "ServeTea"}});
    resident->mood->SetState(CustomerMood::State::Golden);
    Watch({"checkedOutGoldenMood"});
    // One heart is announced by hand. A reaction subscribed twice during the first visit would be
    // heard twice here.
    events.customerHeartCheckedout.Invoke(resident);
    EXPECT_EQ(Heard(), "checkedOutGoldenMood");
}

TEST_F(BathhouseTest, AResidentReturnsFromAnotherStationUnlessTheLevelSaysNot) {
    for (const bool stays : {false, true}) {
        resident->DontGoBackToStation = stays;
        SendResidentToBench();
        resident->ValidateCurrentOrder();
        RunUntil([this] { return resident->RequiresHero(); });
        EXPECT_EQ(resident->currentStation->Name(), "Deckchair");
        // The deckchair and the bench stand 5 apart, 3 across and 4 along, so a limit of 1 clearly
        // tells whether the resident walked back. With the flag set its current station is the
        // deckchair all the same, while its body stays away.
        EXPECT_EQ(DistanceFromSeat() > 1, stays);
        EXPECT_TRUE(Named<Station>("Bench")->IsFree());
        // Completes the second order so that the resident is available when the next pass offers
        // its list.
        resident->ValidateCurrentOrder();
        RunUntil([this] { return resident->IsAvailable(); });
    }
}

TEST_F(BathhouseTest, AResidentWhoGivesUpElsewhereFreesThatStationAndGoesHome) {
    SendResidentToBench();
    // The mood dies at the bench with the deckchair order still open. The visit has to end there,
    // free the bench and bring the resident back to its own place.
    resident->mood->SetState(CustomerMood::State::Dead);
    RunUntil([this] { return resident->IsAvailable(); });
    EXPECT_TRUE(Named<Station>("Bench")->IsFree());
    EXPECT_EQ(Named<Station>("Deckchair")->GetOccupant(), resident);
    EXPECT_LT(DistanceFromSeat(), 0.01);
}

}  // namespace
