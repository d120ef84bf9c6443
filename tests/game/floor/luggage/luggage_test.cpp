/*
 * Follows luggage through three stages: the rules that decide whether a customer carries a piece,
 * the belt with its side entry, and the deposit where a piece is kept while its owner is served.
 * Each part builds its own small scene or rules from JSON. The belt and deposit tests then compare
 * positions and elapsed milliseconds with values that follow from the layout, so a change to a
 * coordinate or delay in the JSON changes the expected numbers too.
 */
#include "game/floor/luggage/luggage.h"

#include "game/floor/luggage/conveyor_entry.h"
#include "game/floor/luggage/deposit.h"
#include "game/floor/luggage/luggage_conveyor.h"
#include "support/parlour_test.h"

namespace {

Ref<Luggage> Suitcase() {
    return Assets::Load<Luggage>("lobby/luggage:Blue");
}

Vector2 PlaceOf(const Ref<Component>& thing) {
    return thing->GetTransform()->Position();
}

}  // namespace

using LuggageConstraints = ParlourTest;

TEST_F(LuggageConstraints, DecideOnceWhoCarriesWhat) {
    // Nested gets its luggage through Blue. Blank lists a piece of its own, but the null among its
    // composite constraints makes it give nothing. IfRead takes over the luggage of IfChat and
    // replaces just the services.
    WriteContent("rules.asset.json", R"({"$assets": {
        "Blue": {"$class": "LuggageConstraint", "luggages": ["lobby/luggage:Blue"]},
        "Nested": {"$class": "LuggageConstraint", "compositeConstraint": [":Blue"]},
        "Blank": {"$class": "LuggageConstraint", "luggages": ["lobby/luggage:Blue"], "compositeConstraint": [null]},
        "None": {"$class": "LuggageConstraint"},
        "IfChat": {"$class": "CanHaveLuggageOnlyIfDemandsServices", "luggages": ":Blue", "services": ["parlour:Chat"]},
        "IfRead": {"$base": ":IfChat", "services": ["parlour:Read"]}}})");
    for (const auto& [rule, carries] : std::map<std::string, bool>{
             {"Nested", true}, {"Blank", false}, {"None", false}, {"IfChat", true}, {"IfRead", false}}) {
        SCOPED_TRACE(rule);
        const auto constraint = Assets::Load<CustomerConstraint>("rules:" + rule);
        // Chat is the second demand, so IfChat has to look beyond the first one; Read is not
        // demanded at all.
        const Ref<Customer> customer = Enter({{"Table", "Coffee"}, {"Table", "Chat"}});
        constraint->FulFill(customer);
        EXPECT_EQ(static_cast<bool>(customer->luggageTransform), carries);
        // A constraint decides once for a customer: a second call throws, even where the first one
        // gave no luggage.
        EXPECT_THROW(constraint->FulFill(customer), std::logic_error);
    }
}

/// A belt from x = 0 to 6, which an entry joins at x = 2 from 1 above.
class Conveyor : public ParlourTest {
protected:
    Conveyor() {
        LoadObjects(R"([{"name": "Belt", "components": {
            "LuggageConveyor": {"conveyorPoints": ["A", "B", "C"], "spawnAutomatically": false,
                                "spawnDelay": [2000, 2000], "luggageTemplates": ["@templates/luggage/hatbox"]}},
            "children": [
                {"name": "A", "components": {"ConveyorPoint": {}}},
                {"name": "B", "position": [2, 0], "components": {"ConveyorPoint": {}}},
                {"name": "C", "position": [6, 0], "components": {"ConveyorPoint": {}}},
                {"name": "Entry", "position": [2, 1], "components": {"ConveyorPoint": {},
                 "ConveyorEntry": {"path": [".", "B"], "conveyorPoint": "B", "minimalDistanceRight": 2}}}]}])");
        belt = LuggageConveyor::Instance();
        entry = Named<ConveyorEntry>("Entry");
    }

    // Returns the milliseconds that passed until the entry reached the state.
    int RunUntilState(ConveyorEntry::LuggageState state) {
        return RunUntil([&] { return entry->CurrentLuggageState() == state; });
    }

    using enum ConveyorEntry::LuggageState;
    Ref<LuggageConveyor> belt;
    Ref<ConveyorEntry> entry;
};

TEST_F(Conveyor, AnEntryTakesOnePieceAtATimeAndWaitsForAGap) {
    entry->SpawnLuggage(Suitcase());
    // The entry is still busy with the first piece, so this call adds nothing, as the count of one
    // below shows.
    entry->SpawnLuggage(Suitcase());
    EXPECT_NEAR(RunUntilState(None), 2050, kSlack);
    ASSERT_EQ(FindAllOfType<MovingLuggage>().size(), 1u);
    const Ref<MovingLuggage> first = belt->GetMovingLuggages().at(0);

    entry->SpawnLuggage(Suitcase());
    RunUntilState(Moving);
    // The next piece starts from (2, 1) as soon as the first is 2 away from it, the
    // minimalDistanceRight. That distance is measured in a straight line: with 1 in height, the
    // first is sqrt(3) to the right, since 3 + 1 = 2 * 2.
    EXPECT_NEAR(PlaceOf(first).x, 2 + std::sqrt(3.f), 0.05f);
    // The second piece has the longest way left, 1 down to B and 4 along to C. At about one unit a
    // second, 5.2 s clear the belt.
    RunSeconds(5.2f);
    EXPECT_TRUE(belt->GetMovingLuggages().empty());
    EXPECT_TRUE(FindAllOfType<MovingLuggage>().empty());
}

TEST_F(Conveyor, ABreakdownStopsEverythingInPlaceUntilItIsFixed) {
    // A repair without a breakdown before it must not upset the belt.
    events.stationFixed.Invoke();
    belt->SetSpawnAutomatically(true);
    entry->SpawnLuggage(Suitcase());
    RunSeconds(0.5f);
    events.stationBreak.Invoke();
    // Longer than the spawn delay of 2 s, so a belt that kept spawning during the breakdown would
    // hold a second piece.
    RunSeconds(3);
    ASSERT_EQ(belt->GetMovingLuggages().size(), 1u);
    const Ref<MovingLuggage> hatbox = belt->GetMovingLuggages()[0];
    EXPECT_NEAR(PlaceOf(hatbox).x, 0.5f, 0.05f);
    EXPECT_EQ(entry->CurrentLuggageState(), Ready);

    events.stationFixed.Invoke();
    RunSeconds(1.8f);
    // The hatbox goes on from where it stopped: 0.5 + 1.8 = 2.3.
    EXPECT_NEAR(PlaceOf(hatbox).x, 2.3f, 0.07f);
    // The third piece is another hatbox, due after 2 s of running time; 0.5 s before the breakdown
    // and 1.8 s after it make 2.3 s.
    EXPECT_EQ(belt->GetMovingLuggages().size(), 3u);
}

/// Luggage is left at (-4, -2) by those who chat or doze in the nook, and is given back at (4, -2) at a
/// table.
class Deposits : public ParlourTest {
protected:
    Deposits() {
        LoadObjects(R"([
            {"name": "Nook", "template": "templates/stations/station", "position": [-3, -2],
             "components": {"Station": {"parameters": "parlour:Armchair", "currentUpgradeLevel": 1}}},
            {"name": "Cloakroom", "components": {
                "DepositStation": {
                    "dropSettings": [{"station": "Nook", "depositSettings": {"deposits": {"serviceAndTemplates": [
                        {"service": "parlour:Chat", "template": "@templates/luggage/trolley"},
                        {"service": "parlour:Doze", "template": "@templates/luggage/trolley"}]}}}],
                    "pickupSettings": [{"station": "parlour:Table"}]},
                "Anchor#1": {"ownerField": "depositPosition", "points": [[-4, -2]]},
                "Anchor#2": {"ownerField": "unspawnPosition", "points": [[-6, -2]]},
                "Anchor#3": {"ownerField": "respawnPosition", "points": [[0, -2]]},
                "Anchor#4": {"ownerField": "pickupPosition", "points": [[4, -2]]}}}])");
    }

    // Search::All is needed because the container exists for a while before it is shown and after
    // it is hidden.
    static Ref<Deposit> Container() { return FindOfType<Deposit>(Search::All); }
    // Needs an existing container, so tests wait for one, or for the work in the nook to finish,
    // before they call this.
    static bool IsShown() { return Container()->Owner()->IsActive(); }

    // A live reference to the counter, bound before the constructor body runs, so it goes on
    // counting during the test.
    const int& finished = Count(events.customerFinishedWork);
};

TEST_F(Deposits, AContainerShowsLateHidesAfterTheWorkAndIsEmptiedAtTheExit) {
    const Ref<Customer> customer = AskingAt("Nook", {{"Armchair", "Chat"}, {"Table", "Chat"}});
    customer->SetLuggage(Suitcase());
    // Kept here because the customer's own luggageTransform becomes empty when the container takes
    // the piece.
    const Ref<Transform> suitcase = customer->luggageTransform;
    At("Nook")->OnClicked();
    RunUntil([] { return static_cast<bool>(Container()); });
    EXPECT_FALSE(customer->luggageTransform);
    EXPECT_TRUE(suitcase->Find<RetractableHandle>()->Retracted());
    EXPECT_NEAR(RunUntil(IsShown), 1000, kSlack);

    RunUntil([&] { return finished == 1; });
    EXPECT_EQ(FindAllOfType<Deposit>(Search::All).size(), 1u);
    EXPECT_NEAR(RunUntil([] { return !IsShown(); }), 500, kSlack);
    // The hidden container has moved to its unspawnPosition, x = -6.
    EXPECT_NEAR(PlaceOf(Container()).x, -6, 0.01f);
    // The customer is never sent to the table, so he leaves with his luggage still deposited;
    // container and suitcase must go with him.
    RunUntil([&] { return !customer; });
    EXPECT_FALSE(Container() || suitcase);
}

TEST_F(Deposits, AContainerGlidesToTheTableEvenIfItsOwnerSetsOffAtOnce) {
    const Ref<Customer> customer = Enter({{"Armchair", "Doze"}, {"Table", "Chat"}});
    customer->SetLuggage(Suitcase());
    const Ref<Transform> suitcase = customer->luggageTransform;
    RunUntil([&] { return finished == 1; });
    Send(customer, "Table1");
    RunSeconds(0.75f);
    EXPECT_TRUE(IsShown());
    // The way from respawnPosition at 0 to pickupPosition at 4 is three quarters done after 0.75
    // s.
    EXPECT_NEAR(PlaceOf(Container()).x, 3, 0.2f);

    RunUntil([&] { return customer->RequiresHero(); });
    At("Table1")->OnClicked();
    RunUntil([&] { return finished == 2; });
    RunFrames();
    EXPECT_FALSE(Container());
    // The customer gets back the very same suitcase, with its handle out again.
    EXPECT_EQ(customer->luggageTransform, suitcase);
    EXPECT_FALSE(suitcase->Find<RetractableHandle>()->Retracted());
}

TEST_F(Deposits, ADestroyedOneTakesNothing) {
    DestroyNow(FindObject("Cloakroom"));
    Enter({{"Armchair", "Doze"}});
    RunUntil([&] { return finished == 1; });
    EXPECT_FALSE(Container());
}
