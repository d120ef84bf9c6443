/*
 * Tests who arrives and when: the pace of the schedule, the wait for an empty floor, and the
 * classes that choose an extra customer. Schedule() fills the order list, AddStation() and Seat()
 * set up the floor, and Picks() calls a chooser many times and collects the orders it creates. As
 * the orders are 10 s apart, an order's time divided by 10000 is its index in the list.
 */
#include "game/floor/customers/customer.h"
#include "game/floor/customers/customer_spawner.h"
#include "game/floor/services/service.h"
#include "game/floor/stations/station.h"
#include "game/flow/levels/level_customer_list.h"
#include "game/flow/parameters/game_parameters.h"
#include "game/flow/running_shift.h"
#include "game/flow/scheduling/customer_caller.h"
#include "game/flow/scheduling/wait_for_next_client.h"

namespace {

using testing::ElementsAre;

// Makes the parameters public, so that Seat() can hand a guest its order.
struct StillCustomer : Customer {
    using Customer::parameters;
};

/// Kinds of station are letters. Nobody is really spawned.
class CustomerScheduleTest : public RunningShift {
protected:
    CustomerScheduleTest() {
        list = SceneObject::Create("Customers")->Add<LevelCustomerList>();
        const Ref<SceneObject> door = SceneObject::Create("Door");
        spawner = door->Add<CustomerSpawner>();
        // A disabled spawner still holds the list of active customers, which Seat() fills
        // directly.
        spawner->SetEnabled(false);
    }

    static Ref<StationParameters> Kind(char letter) {
        // Every call makes a new asset, so two kinds of one letter have only their name in common.
        const auto kind = Assets::Create<StationParameters>();
        kind->SetName({letter});
        kind->services = {Assets::Create<Treatment>()};
        return kind;
    }

    /// One order every 10 s.
    void Schedule(std::string_view kinds) {
        for (const char letter : kinds) {
            const auto order = std::make_shared<CustomerParameters>();
            // The time comes from the length of the list, so a second call would go on where the
            // first one stopped.
            order->time = 10000 * static_cast<int>(list->customerList.size());
            order->orderList = {
                std::make_shared<CustomerParameters::Order>(CustomerParameters::Order{Kind(letter)})};
            list->customerList.push_back(order);
        }
    }

    template <class T = Station>
    static Ref<Station> AddStation(char letter) {
        const Ref<SceneObject> object = SceneObject::Create("Station");
        // The station must have its parameters before it wakes, so the object is active only after
        // they are set.
        object->SetActive(false);
        const Ref<Station> station = object->Add<T>();
        station->parameters = Kind(letter);
        object->SetActive(true);
        return station;
    }

    void Seat(int order, const Ref<Station>& station) {
        const Ref<SceneObject> object = SceneObject::Create("Guest");
        object->SetActive(false);
        const auto customer = object->Add<StillCustomer>();
        // The guest carries a copy of the order, so it can't be matched with the list by its
        // pointer.
        customer->parameters = list->customerList[order]->Clone();
        customer->currentStation = station;
        spawner->activeCustomers.push_back(customer);
    }

    /// The indices of all the orders that many calls create while the one at `awaited` is awaited.
    std::set<int> Picks(ICustomerCaller&& caller, int awaited) {
        WaitForNextClient next;
        // A new wait stands before the first order, so it takes awaited + 1 steps to reach the one
        // at `awaited`.
        for (int i = 0; i <= awaited; ++i) {
            next.SwitchToNextClient();
        }
        std::set<int> picks;
        events.createCustomer.AddListener(
            {&next,
             [&](const std::shared_ptr<CustomerParameters>& order) { picks.insert(order->time / 10000); }},
            &next);
        // The choice may be random. With three equally likely orders, the chance that 40 calls
        // miss a given one is (2/3)^40, about one in ten million.
        for (int call = 0; call < 40; ++call) {
            caller.CallCustomer(next);
        }
        return picks;
    }

    Ref<LevelCustomerList> list;
    Ref<CustomerSpawner> spawner;
};

TEST_F(CustomerScheduleTest, AnEarlyCallPullsTheScheduleForwardAndAnEmptyFloorPaysTheBonus) {
    // Sets the class that answers nextClientCalled below.
    GameParameters::Instance()->customerCallerType.SetEffectiveType(&TypeOf<NextCustomerCaller>());
    Schedule("AAA");
    const std::vector<int>& arrivals = SecondsOf(events.spawnCustomer);
    const int& instalments = Count(events.giveTimeBonus);
    Play(
        R"(["StartShiftLevelStep", "ServeCustomersLevelStep", "WaitForAllCustomersExitLevelStep", "WaitForEver"])");
    RunToLevelTime(6000);
    events.nextClientCalled.Invoke();
    RunToLevelTime(60000);
    // The orders are due at 0, 10 and 20 s. The call at 6 s brings the second forward by 4 s, and
    // the third moves with it to 16 s.
    EXPECT_THAT(arrivals, ElementsAre(0, 6, 16));
    // The bonus begins 2 s after the last arrival, with 82 s left: 32 chunks of 2.5 s.
    EXPECT_EQ(instalments, 32);
    // Each chunk pays 10 points.
    EXPECT_EQ(score->GetScore(), 320);
    // Paying the bonus doesn't end the step: it is still the current one at 60 s.
    EXPECT_EQ(LevelScheduler::Instance()->DebugState(), "WaitForAllCustomersExitLevelStep");
}

TEST_F(CustomerScheduleTest, ACustomerAddedAfterTheFloorWasEmptyIsStillSeenToLeave) {
    Schedule("A");
    WaitForAllClientExited wait;
    events.customerExit.Invoke({});
    EXPECT_FALSE(wait.keepWaiting());
    // The order alone makes the wait begin again, although no customer has been spawned for it
    // yet.
    events.createCustomer.Invoke(list->customerList[0]);
    EXPECT_TRUE(wait.keepWaiting());
    events.customerExit.Invoke({});
    EXPECT_FALSE(wait.keepWaiting());
}

TEST_F(CustomerScheduleTest, TheCreatorSparesTheNextOrderAndThoseOnTheFloor) {
    Schedule("ABC");
    Seat(0, {});
    // Order 0 is on the floor and 2 follows the awaited one, so 1 is all that is left.
    EXPECT_THAT(Picks(NextCustomerCreator(), 1), ElementsAre(1));
    Seat(1, {});
    // Now nothing is left. The creator logs an error on each of the 40 calls and falls back on the
    // whole list.
    EXPECT_THAT(Picks(NextCustomerCreator(), 1), ElementsAre(0, 1, 2));
    EXPECT_THAT(TakeErrors(),
                testing::AllOf(testing::SizeIs(40), testing::Each("No non persistent order available !")));
}

TEST_F(CustomerScheduleTest, TheAdditionalClientAvoidsWhatOthersWantForAsLongAsItCan) {
    Schedule("ABCD");
    Seat(0, AddStation('A'));
    Seat(1, AddStation<WaitingStation>('W'));
    // A has a guest at its station, B is wanted by a guest who waits, and C is awaited, so D is
    // the only kind that nobody wants.
    EXPECT_THAT(Picks(CallAdditionalClient(), 2), ElementsAre(3));
    Seat(3, AddStation<WaitingStation>('W'));
    // With D wanted by a waiting guest too, A comes next, since its guest already sits at the
    // right station.
    EXPECT_THAT(Picks(CallAdditionalClient(), 2), ElementsAre(0));
    Seat(0, AddStation<WaitingStation>('W'));
    // Once a second guest waits for A, the awaited order itself is the last resort.
    EXPECT_THAT(Picks(CallAdditionalClient(), 2), ElementsAre(2));
}

TEST_F(CustomerScheduleTest, TheSurchargeGoesToTheKindWithTheLeastDemandForEachStation) {
    Schedule("ABABA");
    AddStation('A');
    AddStation('B');
    Seat(0, {});
    // A has a guest for its one station, so B is chosen. Of the two B orders, 3 is spared because
    // it follows the awaited one.
    EXPECT_THAT(Picks(SurchargeCustomerCreator(), 2), ElementsAre(1));
    AddStation('A');
    AddStation('A');
    // Three stations now share the demand for A, which puts it below B. Order 2 is of this kind
    // too, but it is the awaited one.
    EXPECT_THAT(Picks(SurchargeCustomerCreator(), 2), ElementsAre(0, 4));
}

}  // namespace
