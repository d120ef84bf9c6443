/*
 * Checks what a seated customer does while its order is served by the hero, by itself or by the
 * cheat. Most tests raise the start and finish of the hero's work as events, so timing and
 * repetition are under their control and no walking is involved. The results are read from the
 * customer's hearts, its next order and the counters of finished work.
 */
#include "game/floor/customers/service_states.h"

#include "game/floor/hero/hero.h"
#include "support/parlour_test.h"

class Serving : public ParlourTest {
protected:
    void HeroStarts() { events.workStarting.Invoke(At("Table1")); }
    void HeroFinishes() { events.workFinished.Invoke(At("Table1")); }

    const int& finished = Count(events.customerFinishedWork);
};

TEST_F(Serving, HeartsDependOnTheServiceAndTheDelay) {
    struct Case {
        const char* service;
        float delay;
        bool forbidQuickService;
        int hearts;
        int quick;
        int expired;
    };
    // The limit for a quick service lies between 4 and 5.2 seconds. Chat gives two hearts in time
    // and one when late; with quick service forbidden the same delay costs nothing and raises
    // neither event. Gossip gives no heart even after one second.
    for (const Case& test : {Case{"Chat", 4, false, 2, 1, 0}, Case{"Chat", 5.2f, false, 1, 0, 1},
                             Case{"Chat", 5.2f, true, 2, 0, 0}, Case{"Gossip", 1, false, 0, 0, 0}}) {
        SCOPED_TRACE(Format("{} after {} s", test.service, test.delay));
        Service::forbidQuickService = test.forbidQuickService;
        // Taken anew for each case, so the events of earlier cases are not included.
        const int& quick = Count(events.quickService);
        const int& expired = Count(events.quickServiceExpired);
        const Ref<Customer> customer = AskingAt("Table1", {{"Table", test.service}});
        RunSeconds(test.delay);
        HeroStarts();
        HeroFinishes();
        RunUntil([&] { return !customer->RequiresHero(); });
        EXPECT_EQ(customer->mood->fullHearts(), test.hearts);
        EXPECT_EQ(quick, test.quick);
        EXPECT_EQ(expired, test.expired);
        // Frees the table for the next case.
        DestroyNow(customer->Owner());
    }
}

TEST_F(Serving, AnOrderIsServedOnceAndOnlyAfterTheHeroHasStarted) {
    const Ref<Customer> customer = AskingAt("Table1", {{"Table", "Chat"}, {"Table", "Gossip"}});
    // Finishing without a start must do nothing, even after time has passed.
    HeroFinishes();
    RunSeconds(2);
    EXPECT_EQ(finished, 0);

    // Start and finish are each raised twice. One finished order and two hearts show that the
    // repeats were ignored and did not run on into the second order.
    HeroStarts();
    HeroStarts();
    HeroFinishes();
    HeroFinishes();
    RunSeconds(3);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(customer->mood->fullHearts(), 2);
    EXPECT_TRUE(customer->RequiresHero()) << "the next order at the same kind needs no new station";
    EXPECT_EQ(customer->currentOrder()->service->Name(), "Gossip");
}

TEST_F(Serving, AProductThatIsNotInTheTrayIsNotServed) {
    const Ref<Customer> customer = AskingAt("Table1", {{"Table", "Coffee"}});
    const Ref<Product> coffee = Assets::Load<ProductRequest>("parlour:Coffee")->product;
    EXPECT_EQ(CustomerSpawner::GetCustomerAskingFor(coffee), customer);
    EXPECT_FALSE(At("Table1")->CanHeroWorkOnButton(Hero::Instance()));
    // Raised by force although the hero can't work here. The customer must not be served by them
    // and goes on losing patience.
    HeroStarts();
    HeroFinishes();
    // The wait is measured in milliseconds, so the customer gives up after about 14 seconds.
    EXPECT_NEAR(RunUntil([&] { return customer->IsExiting(); }), 14000, kSlack);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(At("Table1")->IsFree());
}

TEST_F(Serving, ASelfServiceGivesAHeartUnlessItIsAutomatic) {
    const Ref<Customer> reader = Seated({{"Armchair", "Read"}});
    Send(reader, "Armchair1");
    // This one is never sent anywhere: its automatic order finds a chair by itself. The reader
    // above had to be sent, and that difference decides who gets the heart.
    const Ref<Customer> sleeper = Enter({{"Armchair", "Doze"}});
    RunUntil([&] { return finished == 2; });
    EXPECT_EQ(reader->mood->fullHearts(), 1);
    EXPECT_EQ(sleeper->mood->fullHearts(), 0);
}

TEST_F(Serving, TheCheatMovesEverybodyOnByOneStep) {
    const Ref<Customer> asking = AskingAt("Table1");
    const Ref<Customer> seated = Seated({{"Armchair", "Chat"}});
    Customer::ServeEveryone();
    EXPECT_EQ(asking->mood->fullHearts(), 2);
    EXPECT_EQ(asking->currentStation, At("Checkout"));
    // Either armchair will do, so the kind of station is compared and not the station itself.
    EXPECT_TRUE(StationParameters::AreEqual(seated->currentStation->parameters, Kind("Armchair")));
}
