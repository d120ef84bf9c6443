/*
 * Loads services from a small written asset file and checks how many hearts each kind can give and
 * when two services count as the same.
 */
#include "game/floor/services/service.h"

#include "support/engine_test.h"

namespace {

class ServiceTest : public EngineTest {
protected:
    ServiceTest() {
        // Read is given the name Chat, so in the equality test only its class tells it from the
        // real Chat.
        WriteContent("menu.asset.json", R"({"$assets": {
            "Chat": {"$class": "Treatment", "resultGame": {}},
            "Riddle": {"$class": "Treatment", "resultGame": {"gameTemplate": {"$class": "MiniGame"}}},
            "Read": {"$class": "SelfTreatment", "$name": "Chat"},
            "Doze": {"$class": "SelfTreatment", "IsAutomatic": true}}})");
    }

    static Ref<Service> Load(std::string_view name) { return Assets::Load<Service>(Format("menu:{}", name)); }
};

TEST_F(ServiceTest, TheMoodGainFollowsTheKindAndItsGame) {
    for (const auto& [name, hearts] : {std::pair("Chat", 2), {"Riddle", 4}, {"Read", 1}, {"Doze", 0}}) {
        EXPECT_EQ(Load(name)->GetMaxMoodGain(), hearts) << name;
    }
}

TEST_F(ServiceTest, ACopyEqualsItsAssetButANamesakeOfAnotherKindDoesNot) {
    EXPECT_TRUE(Service::AreEqual(Load("Chat"), Assets::Copy(Load("Chat"))));
    EXPECT_FALSE(Service::AreEqual(Load("Chat"), Load("Read")));
    EXPECT_FALSE(Service::AreEqual(Load("Chat"), Load("Riddle")));
    // A null service equals only another null one, and neither comparison may throw.
    EXPECT_FALSE(Service::AreEqual(Load("Chat"), {}));
    EXPECT_TRUE(Service::AreEqual({}, {}));
}

}  // namespace
