/*
 * Checks how stations are chosen, reserved, occupied, broken down, lit up and animated. The
 * parlour fixture supplies tables, armchairs and waiting seats, found by name through At, and
 * customers who either just enter or already ask for a service. Most tests put stations into a
 * state by hand, then call the station or raise an event and look at who sits where.
 */
#include "engine/render/sprite_renderer.h"
#include "game/floor/hero/hero.h"
#include "game/floor/stations/waiting_room.h"
#include "support/parlour_test.h"

using Stations = ParlourTest;

TEST_F(Stations, TheBestIsTheMostUpgradedFreeOne) {
    struct Case {
        std::array<int, 3> levels;
        std::string_view taken;
        const char* best;
    };
    const Ref<Customer> somebody = Enter();
    // Reserved tables are passed over, so with Table2 taken the levels 0, 2, 1 give Table3. If all
    // are taken the choice falls back to the highest level, Table2, and not to null. Ties do not
    // simply go to the first: 2, 2, 1 gives Table1, but 2, 2, 2 gives Table3.
    for (const Case& test :
         {Case{{2, 2, 1}, "", "Table1"}, Case{{2, 2, 2}, "", "Table3"}, Case{{0, 2, 1}, "2", "Table3"},
          Case{{0, 0, 0}, "3", "Table1"}, Case{{0, 2, 1}, "123", "Table2"}}) {
        for (int i = 0; i < 3; ++i) {
            const Ref<Station> table = At(Format("Table{}", i + 1));
            table->SetCurrentUpgradeLevel(test.levels[i]);
            // Passing null clears the reservation left by the previous case.
            table->ReserveStation(test.taken.find(char('1' + i)) == test.taken.npos ? nullptr : somebody);
        }
        EXPECT_EQ(Station::GetBestAvailableStationWithParameters(Kind("Table"))->Name(), test.best);
    }
}

TEST_F(Stations, AKindIsKnownByItsNameAndOnlyWhileItsStationIsEnabled) {
    // The armchair now has its own copy of the parameters, so comparing by pointer would no longer
    // find it. With the other armchair disabled, the customer can be seated only if kinds are
    // compared by name.
    At("Armchair1")->InstantiateStationParameters();
    EXPECT_NE(At("Armchair1")->parameters, Kind("Armchair"));
    At("Armchair2")->SetEnabled(false);
    const Ref<Customer> customer = AskingAt("Armchair1", {{"Armchair", "Chat"}});
    EXPECT_EQ(At("Armchair1")->GetOccupant(), customer);

    At("Armchair1")->SetEnabled(false);
    EXPECT_ANY_THROW(Station::GetBestAvailableStationWithParameters(Kind("Armchair")));
}

TEST_F(Stations, OnlyTheOneWhoReservedBecomesTheOccupant) {
    const Ref<Customer> expected = Enter();
    const Ref<Station> table = At("Table1");
    table->ReserveStation(expected);
    // A stranger's arrival must leave the reservation alone, so that the expected customer can
    // still take the place afterwards.
    table->CustomerHasArrived(Enter());
    EXPECT_FALSE(table->IsOccupied());
    table->CustomerHasArrived(expected);
    EXPECT_EQ(table->GetOccupant(), expected);
    EXPECT_FALSE(table->IsReserved());
}

TEST_F(Stations, OnlyOneThatGivesAnUnavailableServiceBreaksDown) {
    // A customer asks at the table first, so the hero would have work there if the table had not
    // broken down.
    AskingAt("Table1");
    for (const char* name : {"Table1", "Armchair1"}) {
        At(name)->SetIsOutOfOrder(true, {Assets::Load<Service>("parlour:Coffee")});
    }
    EXPECT_FALSE(At("Armchair1")->IsOutOfOrder());
    EXPECT_FALSE(At("Table1")->CanHeroWorkOnButton(Hero::Instance()));
}

TEST_F(Stations, TheHoverGlowEndsEvenIfTheOccupantBeganToAskMeanwhile) {
    const Ref<Customer> customer = AskingAt("Table1", {{"Table", "Chat"}, {"Armchair", "Chat"}});
    const auto glow = [] {
        return At("Table1")->GetSpriteRenderer()->GetPropertyBlock().GetFloat("_Emission");
    };
    At("Table1")->OnPointerEnter();
    RunSeconds(0.5f);
    ASSERT_GT(glow(), 0);
    // The request is cancelled between pointer enter and exit. The exit must still fade the glow,
    // or it would stay on the table.
    events.cancelAskForService.Invoke(customer);
    At("Table1")->OnPointerExit();
    RunSeconds(0.5f);
    EXPECT_EQ(glow(), 0);
}

TEST_F(Stations, TheWaitingRoomOffersUpgradedSeatsFirstAndDisabledOnesNever) {
    At("Seat1")->SetEnabled(false);
    At("Seat3")->SetCurrentUpgradeLevel(1);
    EXPECT_EQ(Enter()->currentStation, At("Seat3"));
    EXPECT_EQ(Enter()->currentStation, At("Seat2"));
    EXPECT_FALSE(Enter()->currentStation);
    // A third customer finds no seat, yet the room does not count as full: having no free seat and
    // being full are separate answers.
    EXPECT_FALSE(WaitingRoom::Instance()->IsFull());
}

// Both customers do the same service on the same kind of armchair. Only Nook is a child of the
// lamp's controller, so only work done there may light it.
TEST_F(Stations, AControllerAnimatesForItsOwnCustomerOnly) {
    LoadObjects(R"([{"name": "Lamp", "components": {
        "StationController": {"services": ["parlour:Read"], "triggerWhenCustomerStartsWorking": "on",
                              "triggerWhenCustomerStopsWorking": "off", "animator": "."},
        "Animator": {"controller": {
            "parameters": {"on": "trigger", "off": "trigger", "hasService": "bool"},
            "states": {"Dark": {}, "Lit": {"clip": {"keys": {"scale": 2}}}},
            "transitions": [{"from": "Dark", "to": "Lit", "when": ["on", "hasService"]},
                            {"from": "Lit", "to": "Dark", "when": "off"}]}}},
        "children": [{"name": "Nook", "template": "templates/stations/station", "position": [0, -2],
                      "components": {"Station": {"parameters": "parlour:Armchair"}}}]}])");
    const auto isLit = [] { return FindObject("Lamp")->GetTransform()->LocalScale().x > 1; };
    for (const std::string station : {"Armchair1", "Nook"}) {
        // A new counter for each round, so that waiting for one start does not end on the previous
        // customer's.
        const int& started = Count(events.customerStartedWork);
        Send(Seated({{"Armchair", "Read"}}), station);
        RunUntil([&] { return started == 1; });
        RunSeconds(0.5f);
        EXPECT_EQ(isLit(), station == "Nook");
        RunSeconds(1);
        EXPECT_FALSE(isLit());
    }
}
