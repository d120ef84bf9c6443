/*
 * Covers how customers come into being: which type is drawn from a list, what happens when none
 * can be made, which constraints are met, and how far a customer is separated from its schedule
 * record. The fixture replaces the scene's spawner with one that reads a list written by the test.
 * The last test fills the floor with a changing crowd and compares each newcomer's look with
 * everyone present.
 */
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "game/floor/customers/customer_look.h"
#include "support/parlour_test.h"

namespace {

// Records its priority when it is fulfilled. The record is shared by all instances and is not
// emptied, so a second test using it would see the entries of the first.
class NotedConstraint : public CustomerConstraint {
public:
    void FulFill(const Ref<Customer>&) override { fulfilled.push_back(priority); }

    static inline std::vector<int> fulfilled;
};

}  // namespace

class Spawning : public ParlourTest {
protected:
    /// Makes the location draw from a list with these fields.
    void UseList(const std::string& name, std::string_view fields) {
        // The list has to be written before the door is made, because the new spawner refers to it
        // by name.
        WriteContent(name + ".asset.json", Format(R"({{"$class": "CustomerList", {}}})", fields));
        Door(name);
    }

    /// A door that lets in those of the list.
    void Door(const std::string& list) {
        // The old spawner goes first, so that the new one is the single instance that spawns.
        DestroyNow(CustomerSpawner::Instance()->Owner());
        LoadObjects(Format(R"([{{"template": "templates/stations/spawner", "position": [-7, -1.5],
                                "components": {{"CustomerSpawner": {{"customerList": "{}"}}}}}}])",
                           list));
    }
};

TEST_F(Spawning, EachTypeComesOnceInACycleAndNeverTwiceRunning) {
    std::string types;
    for (const char* tag : {"A", "B", "C"}) {
        // The three templates differ only in their tag, so the tags of the customers drawn spell
        // out the sequence.
        WriteContent(Format("{}.template.json", tag),
                     Format(R"({{"template": "templates/figures/porter", "tag": "{}"}})", tag));
        types += Format(R"({}{{"template": "@{}"}})", types.empty() ? "" : ",", tag);
    }
    UseList("Three", Format(R"("customers": [{}])", types));
    std::string drawn;
    for (int i = 0; i < 20; ++i) {
        const Ref<Customer> customer = Enter();
        drawn += customer->Owner()->Tag();
        DestroyNow(customer->Owner());
    }
    // The first cycle may come in any order but must hold each type once.
    EXPECT_THAT(drawn.substr(0, 3), testing::UnorderedElementsAre('A', 'B', 'C'));
    // Neighbours are compared over all 20 draws, which includes the seams between cycles: ABC
    // followed by CAB would fail here.
    EXPECT_EQ(std::ranges::adjacent_find(drawn), drawn.end()) << drawn;
}

TEST_F(Spawning, ACustomerWhoCannotBeMadeStillCountsAsGone) {
    const int& exits = Count(events.customerExit);
    const int& arrivals = Count(events.customerSpawned);
    // Two ways to fail: a list with no entry, then an entry without a template. Each reports an
    // error and raises one customerExit, so two exits stand against no arrivals and nobody is
    // counted as active.
    UseList("Nobody", R"("customers": [])");
    events.createCustomer.Invoke(Wanting({{"Table", "Chat"}}));
    EXPECT_TRUE(TakeError("No customer in list Nobody"));
    UseList("Faceless", R"("customers": [{}])");
    EXPECT_FALSE(Enter());
    EXPECT_TRUE(TakeError("template"));
    EXPECT_EQ(exits, 2);
    EXPECT_EQ(arrivals, 0);
    EXPECT_FALSE(CustomerSpawner::ActiveClients());
}

TEST_F(Spawning, OnlyTheHighestPriorityBelowTheSpawnConstraintsIsFulfilled) {
    // The null entry must be skipped, and the spawn constraint must not count as the highest
    // although its priority is 9.
    std::vector<Ref<CustomerConstraint>> constraints{nullptr, Assets::Create<CustomerSpawnConstraint>()};
    constraints.back()->priority = 9;
    for (const int priority : {1, 5, 3, 5}) {
        constraints.push_back(Assets::Create<NotedConstraint>());
        constraints.back()->priority = priority;
    }
    Enter()->FulfillRequirement(CustomerConstraint::GetRequirements(nullptr, constraints));
    // Of 1, 5, 3 and 5 the highest is 5, and both constraints that share it are fulfilled.
    EXPECT_THAT(NotedConstraint::fulfilled, testing::ElementsAre(5, 5));
}

TEST_F(Spawning, ACustomerChangesOnlyItsOwnCopyOfTheSchedulesRecord) {
    GameParameters::Instance()->checkoutMethod = GameParameters::CheckoutMethod::Immediate;
    const auto scheduled = Wanting({{"Table", "Chat"}, {"Armchair", "Read"}});
    const Ref<Customer> first = CustomerSpawner::Instance()->Spawn(scheduled);
    // Spawned from the same record before the first customer moves on, so any change the first
    // makes to shared data would show up in the second.
    const Ref<Customer> second = CustomerSpawner::Instance()->Spawn(scheduled);
    EXPECT_EQ(first->GetNextOrder(), scheduled->orderList[1]);
    // Past the last order the result is null, and the current order stays where it was.
    EXPECT_EQ(first->GetNextOrder(), nullptr);
    EXPECT_EQ(first->currentOrder(), scheduled->orderList[1]);
    EXPECT_EQ(second->currentOrder(), scheduled->orderList[0]);
    // With immediate checkout the customer may hold one heart more than its record says, 5 + 1 =
    // 6. Had the first spawn raised the record itself, the second would have come out higher and
    // the record would no longer say 5.
    EXPECT_EQ(second->mood->GetMaxHearts(), 6);
    EXPECT_EQ(scheduled->maxMood, 5);
}

// However the guests come and go, nobody on the floor reads as anyone else there, Kessa included, whether the
// guests are assembled or copied from the types of a list.
static std::string Describe(const CustomerLook& look) {
    // A look may lack a part, which is then printed as none.
    auto name = [](const auto& part) { return part ? part->Name() : "none"; };
    return Format("{} in {}, {} hair {}, skin {}, {}", name(look.build), name(look.clothes),
                  name(look.haircut), look.hair.r, look.skin.r, name(look.head));
}

TEST_F(Spawning, NoTwoOnTheFloorAtOnceLookAlike) {
    // As many as stand on the floor of the busiest day.
    constexpr size_t kCrowd = 9;
    for (const char* list : {"customers/guests", "lobby/luggage:Travellers"}) {
        Door(list);
        std::deque<Ref<Customer>> floor;
        for (int arrival = 0; arrival < 40; ++arrival) {
            // The one who came first leaves first. From the tenth arrival on, each newcomer
            // replaces one guest, so 31 of the 40 arrivals join a floor with eight others on it.
            if (floor.size() == kCrowd) {
                DestroyNow(floor.front()->Owner());
                floor.pop_front();
            }
            const Ref<Customer> guest = Enter();
            const CustomerLook look = CustomerLook::Of(*guest->Owner());
            for (const Ref<Character>& other : FindAllOfType<Character>()) {
                // The newcomer is among the characters found and would match itself, so its own
                // object is let through.
                EXPECT_TRUE(other->Owner() == guest->Owner() ||
                            !look.ReadsAs(CustomerLook::Of(*other->Owner())))
                    << list << ": " << Describe(look) << " and "
                    << Describe(CustomerLook::Of(*other->Owner()));
            }
            floor.push_back(guest);
        }
        // Empties the floor, so that guests of the first list are not compared with those of the
        // second.
        for (const Ref<Customer>& guest : floor) {
            DestroyNow(guest->Owner());
        }
    }
}
