/*
 * Follows customers from a finished order to the desk, through payment and out. A line of three
 * spots feeds one desk, and a fourth customer waits at its own table until the line moves up. The
 * fixture brings customers to that point without hero work, and the tests either raise the work
 * events directly or click the desk to send the hero. Counters of hearts, checkouts and walkouts
 * show who paid and who gave up.
 */
#include "game/floor/customers/checkout_states.h"

#include "game/floor/hero/hero.h"
#include "support/parlour_test.h"

class CheckingOut : public ParlourTest {
protected:
    /// One who has been let off its order at the first table, and has got as far as the line allows.
    Ref<Customer> Done(int hearts) {
        // Each call needs the first table free. Three customers move on into the line; the fourth
        // keeps the table, so a fifth call would find it taken.
        const Ref<Customer> customer = AskingAt("Table1", {{"Table", "Chat"}}, hearts);
        events.cancelAskForService.Invoke(customer);
        RunUntil([&] {
            return customer->IsInState<CustomerCheckoutState>() || customer->IsInState<AskForCheckoutState>();
        });
        return customer;
    }

    std::vector<Ref<Customer>> Line() const {
        std::vector<Ref<Customer>> line;
        for (const auto& spot : checkout->Spots()) {
            // A customer on its way to a spot has only reserved it, so reservations count as
            // places in the line too. An empty spot gives null.
            line.push_back(spot->IsOccupied() ? spot->GetOccupant() : spot->GetCustomerReservation());
        }
        return line;
    }

    Ref<CheckoutStation> checkout = CheckoutStation::Instance();
    // Both are references to running counters, so each read gives the number of events up to that
    // moment.
    const int& heartsPaid = Count(events.customerHeartCheckedout);
    const int& checkouts = Count(events.customerCheckout);
};

TEST_F(CheckingOut, AGoldenCustomerPaysOneHeartMoreAndPaysOnlyOnce) {
    const Ref<Customer> customer = Done(5);
    // One more heart on top of a full five makes the customer golden, which is the sixth heart
    // paid below.
    customer->mood->IncreaseMood(CustomerMood::MoodSource::Cheat, 1);
    events.workFinished.Invoke(At("Table1"));
    // Work finished at another station must not start the payment.
    EXPECT_EQ(heartsPaid, 0);

    events.workFinished.Invoke(checkout);
    events.workFinished.Invoke(checkout);
    // Hearts are paid one after another at 350 ms each, so six take 2100 ms. The second
    // workFinished must neither restart nor double them.
    EXPECT_NEAR(RunUntil([&] { return checkouts == 1; }), 6 * 350, 2 * kSlack);
    const int& exits = Count(events.customerExit);
    RunUntil([&] { return !customer; });
    EXPECT_EQ(heartsPaid, 6);
    EXPECT_EQ(checkouts, 1);
    EXPECT_EQ(exits, 1);
}

TEST_F(CheckingOut, TheLineStepsUpAndTakesInTheOverflow) {
    const std::vector<Ref<Customer>> guests{Done(4), Done(4), Done(4), Done(4)};
    EXPECT_THAT(Line(), testing::ElementsAre(guests[0], guests[1], guests[2]));
    EXPECT_EQ(At("Table1")->GetOccupant(), guests[3]);
    // The guest in the overflow still sits at the table but has no work left for the hero.
    EXPECT_FALSE(At("Table1")->CanHeroWorkOnButton(Hero::Instance()));

    checkout->OnClicked();
    RunUntil([&] { return checkouts == 1; });
    EXPECT_THAT(Line(), testing::ElementsAre(guests[1], guests[2], guests[3]));
    EXPECT_TRUE(At("Table1")->IsFree());
    // No further click is needed: the hero's one visit to the desk serves the whole line,
    // including the guest who joined it late.
    RunUntil([&] { return checkouts == 4; });
}

TEST_F(CheckingOut, OneWhoGivesUpOutsideTheLineHoldsItsStationUntilItHasGone) {
    const std::vector<Ref<Customer>> guests{Done(4), Done(4), Done(4), Done(1)};
    const int& walkouts = Count(events.customerLeavesCheckout);
    RunUntil([&] { return guests[3]->IsExiting(); });
    EXPECT_FALSE(At("Table1")->IsFree());

    events.workFinished.Invoke(checkout);
    RunUntil([&] { return checkouts == 1 && !guests[3]; });
    EXPECT_TRUE(At("Table1")->IsFree());
    // The first payment moves the line up by one, and the last spot must stay free instead of
    // being kept for the guest who left.
    EXPECT_TRUE(checkout->Spots().back()->IsFree());
    // The walkout event belongs to customers in the line; this one gave up at its table.
    EXPECT_EQ(walkouts, 0);
}

TEST_F(CheckingOut, AMoodThatDiesDuringTheHerosWorkPaysNothingAndFreesTheHero) {
    const Ref<Customer> customer = Done(1);
    const int& works = Count(events.workStarting);
    const int& walkouts = Count(events.customerLeavesCheckout);
    checkout->OnClicked();
    RunUntil([&] { return works == 1; });
    // Brings the mood to the brink while the hero is already working at the desk, so it dies
    // before the work is done.
    customer->mood->SetStateToBeforeMoodDropping(0, 100);
    RunUntil([&] { return walkouts == 1; });
    EXPECT_EQ(heartsPaid, 0);

    // Serving another customer proves that the hero was let go by the interrupted checkout.
    const Ref<Customer> next = AskingAt("Table2");
    At("Table2")->OnClicked();
    RunUntil([&] { return !next->RequiresHero(); });
    EXPECT_FALSE(next->mood->IsDead());
}
