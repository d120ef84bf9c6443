/*
 * Follows customers who want a station: sent by the player, swapping places, seating themselves,
 * or standing because the waiting room is full. A tap on a seated customer selects it, shown by
 * its raised hand, and a tap on a station then sends it there. Seats and stations are reserved
 * before anyone arrives, so the tests look at reservations as well as occupants. A second fixture
 * starts with every waiting seat taken and one customer left standing.
 */
#include "game/floor/customers/station_states.h"

#include "support/parlour_test.h"

using AskingForStation = ParlourTest;

TEST_F(AskingForStation, OnlyAnAssignmentWithinTenSecondsIsQuick) {
    const int& quick = Count(events.quickAssign);
    const int& expired = Count(events.quickAssignExpired);
    const Ref<Customer> early = Seated();
    // Half a second to either side of the ten second limit: 9.5 here counts as quick, 10.5 below
    // as expired.
    RunSeconds(9.5f);
    Send(early, "Table1");
    EXPECT_EQ(quick, 1);
    EXPECT_EQ(early->mood->ToString(), "1.00/5") << "being sent refills the draining heart";
    EXPECT_TRUE(At("Seat1")->IsFree());
    // The table is reserved at once, while the customer is still on its way.
    EXPECT_EQ(At("Table1")->GetCustomerReservation(), early);

    const Ref<Customer> late = Seated();
    RunSeconds(10.5f);
    // The first table is still held by the earlier customer, hence the second one.
    Send(late, "Table2");
    EXPECT_EQ(quick, 1);
    EXPECT_EQ(expired, 1);
    EXPECT_EQ(late->currentStation, At("Table2"));
}

TEST_F(AskingForStation, AWrongOrTakenStationOnlyEndsTheSelection) {
    AskingAt("Table1");
    const Ref<Customer> customer = Seated();
    // The first is free but of the wrong kind, the second is of the right kind but taken. Either
    // tap lowers the hand and leaves the customer waiting for a station.
    for (const char* station : {"Armchair1", "Table1"}) {
        Send(customer, station);
        EXPECT_FALSE(customer->handUp) << station;
        EXPECT_TRUE(customer->IsAskingForStation()) << station;
    }
    // After a failed try nobody is selected, so even a suitable free table must not be reserved.
    At("Table2")->OnClicked();
    EXPECT_TRUE(At("Table2")->IsFree()) << "nobody is selected";
}

TEST_F(AskingForStation, OneWhoGivesUpWhileSelectedDoesNotSwallowTheNextTap) {
    const Ref<Customer> impatient = Seated();
    // Three hearts let this one outlast the other, who gives up first.
    const Ref<Customer> patient = AskingAt("Table1", {{"Table", "Chat"}}, 3);
    At("Seat1")->OnClicked();
    ASSERT_TRUE(impatient->handUp);
    RunUntil([&] { return impatient->IsExiting(); });
    EXPECT_FALSE(impatient->handUp);
    EXPECT_TRUE(At("Seat1")->IsFree());
    EXPECT_THAT(CustomerSpawner::Instance()->activeCustomers, testing::ElementsAre(patient));

    // If the one who left were still selected, this tap would be used up on sending it. It has to
    // reach the hero instead.
    At("Table1")->OnClicked();
    EXPECT_LT(RunUntil([&] { return !patient->RequiresHero(); }), 5000);
    EXPECT_FALSE(patient->mood->IsDead());
}

TEST_F(AskingForStation, TwoSwapOnlyIfEachHasWhatTheOtherWants) {
    const int& swaps = Count(events.customerSwap);
    const Ref<Customer> first = AskingAt("Table1", {{"Table", "Chat"}, {"Armchair", "Chat"}});
    const Ref<Customer> second = AskingAt("Armchair1", {{"Armchair", "Chat"}, {"Table", "Chat"}});
    const Ref<Customer> seated = Seated();
    // Letting both off their first order makes each ask for the kind of station the other is
    // holding.
    events.cancelAskForService.Invoke(first);
    events.cancelAskForService.Invoke(second);
    // The seated one wants a table, which the first has, but holds only a waiting seat and no
    // armchair in return.
    EXPECT_FALSE(Customer::TryToSwapCustomersStations(first, seated));

    // The first balloon selects its customer, and the second one completes the swap.
    events.stationBalloonClicked.Invoke(first);
    events.stationBalloonClicked.Invoke(second);
    EXPECT_EQ(swaps, 1);
    EXPECT_FALSE(first->handUp || second->handUp);
    RunUntil([&] { return first->RequiresHero() && second->RequiresHero(); });
    EXPECT_EQ(At("Armchair1")->GetOccupant(), first);
    EXPECT_EQ(At("Table1")->GetOccupant(), second);
}

TEST_F(AskingForStation, AnAutomaticOrderTakesTheBestFreeStationOrWaitsForOne) {
    // The upgrade makes this armchair the better of the two free ones.
    At("Armchair1")->SetCurrentUpgradeLevel(1);
    const int& quick = Count(events.quickAssign);
    const Ref<Customer> first = Seated({{"Armchair", "Doze"}});
    RunFrames();
    EXPECT_EQ(first->currentStation, At("Armchair1"));

    // With both armchairs reserved the next customer finds none and has to keep asking.
    At("Armchair1")->ReserveStation(first);
    At("Armchair2")->ReserveStation(first);
    const Ref<Customer> second = Seated({{"Armchair", "Doze"}});
    RunFrames(2);
    ASSERT_TRUE(second->IsAskingForStation());
    At("Armchair2")->FreeStation();
    RunFrames();
    EXPECT_EQ(second->currentStation, At("Armchair2"));
    // Stations taken automatically do not count as quick assignments, however soon they are taken.
    EXPECT_EQ(quick, 0);
}

class FullWaitingRoom : public ParlourTest {
protected:
    // Three customers fill the waiting seats, with three hearts each so that they stay long
    // enough. The fourth is the one refused, and the wait for that event makes each test start
    // from the moment it begins to stand.
    FullWaitingRoom() {
        for (int i = 0; i < 3; ++i) {
            seated.push_back(Seated({{"Table", "Chat"}}, 3));
        }
        const int& refusals = Count(events.waitingRoomFull);
        standing = Enter();
        RunUntil([&] { return refusals == 1; });
    }

    std::vector<Ref<Customer>> seated;
    Ref<Customer> standing;
};

TEST_F(FullWaitingRoom, ANewcomerKeepsItsHeartAndLeavesAfterFiveSeconds) {
    const int& left = Count(events.customerLeftWaitingStation);
    const int& exits = Count(events.customerExit);
    EXPECT_NEAR(RunUntil([&] { return standing->IsExiting(); }), 5000, kSlack);
    // Standing does not drain the mood: the heart is still whole when the customer gives up.
    EXPECT_EQ(standing->mood->ToString(), "1.00/5");
    RunUntil([&] { return !standing; });
    EXPECT_EQ(left, 1);
    EXPECT_EQ(exits, 1);
}

TEST_F(FullWaitingRoom, TheNextArrivalSendsItAway) {
    const Ref<Customer> next = Enter();
    EXPECT_TRUE(standing->IsExiting());
    EXPECT_FALSE(next->IsExiting());
}

TEST_F(FullWaitingRoom, OneDestroyedWhileItWaitsIsGivenNoSeat) {
    // Both are destroyed in the same frame, so a seat comes free just as the one waiting for it
    // disappears. Giving it that seat would show up as an error.
    Destroy(standing->Owner());
    Destroy(seated[0]->Owner());
    RunFrames(3);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(FullWaitingRoom, ItTakesASeatThatIsFreed) {
    Send(seated[1], "Table1");
    // Runs past the five seconds after which a standing customer leaves, so taking the seat must
    // also have stopped that countdown.
    RunSeconds(6);
    EXPECT_EQ(At("Seat2")->GetOccupant(), standing);
    EXPECT_TRUE(standing->IsAskingForStation());
}
