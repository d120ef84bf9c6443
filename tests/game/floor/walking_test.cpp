/*
 * Checks what hero and customers announce and do on reaching a station, also when a cinematic runs
 * meanwhile.
 */
#include "game/floor/hero/hero.h"
#include "support/journal.h"
#include "support/parlour_test.h"

namespace {

using Walking = ParlourTest;

TEST_F(Walking, TheHeroAnnouncesItsStartItsArrivalAndItsStop) {
    events.heroStartsMoving.Observe([] { Journal::Note("starts"); });
    events.heroArrivedAtDestination.Observe([] { Journal::Note("arrives"); });
    events.heroStoppedMoving.Observe([] { Journal::Note("stops"); });
    AskingAt("Table3");
    At("Table3")->OnClicked();
    RunSeconds(4);
    // All three observers write to one journal, so this checks their order and that none fires
    // twice.
    EXPECT_EQ(Journal::Take(), "starts arrives stops");
    EXPECT_EQ(Hero::Instance()->currentStation, At("Table3"));
}

TEST_F(Walking, ACustomerWalksOnThroughACinematicAndTakesItsPlaceAfterIt) {
    const Ref<Customer> customer = Seated();
    Send(customer, "Table3");
    events.introStarted.Invoke();
    RunSeconds(6);
    EXPECT_NEAR(customer->GetTransform()->Position().x, At("Table3")->customerPoints.WorldPosition().x,
                0.01f);
    // The customer already stands at the table's customer point, but the arrival is held back
    // until the intro ends. Only then does it occupy the table and need the hero.
    EXPECT_FALSE(At("Table3")->IsOccupied());

    events.introFinished.Invoke();
    RunFrames(2);
    EXPECT_EQ(At("Table3")->GetOccupant(), customer);
    EXPECT_TRUE(customer->RequiresHero());
}

}  // namespace
