#include "engine/data/describe.h"
#include "game/floor/services/service_result.h"
#include "game/floor/tray/tray_item_ui.h"
#include "game/floor/tray/tray_ui.h"
#include "game/guidance/tips/tip.h"
#include "game/guidance/tips/tip_definition.h"
#include "game/guidance/tips/tips_tracker.h"
#include "support/pantry.h"

namespace {

/// Asks to be opened when a station breaks, to keep the queue busy.
class AheadTip : public TipDefinition {
protected:
    void InternalInit(EventHolder& events) override {
        events.stationBreak.AddListener({this, [this] { RequestOpen(); }});
    }
};
REGISTER_TYPE(AheadTip);

constexpr std::string_view kTips = R"({"$assets": {
  "Unwanted": {"$class": "RemoveItemFromTray", "tipTemplate": "@templates/tips/tip", "message": "Nobody"},
  "Ahead": {"$class": "AheadTip", "tipTemplate": "@templates/tips/tip", "message": "Ahead"}
}})";

class UnwantedProductTip : public PantryTest {
protected:
    UnwantedProductTip() {
        WriteContent("unwanted_tips.asset.json", kTips);
        LoadObjects(R"([{"template": "templates/kept/tips"}])");
        // Only the tips of this test listen.
        if (TipDefinitionsList::HasAsset()) {
            for (const Ref<TipDefinition>& tip : TipDefinitionsList::Instance()->tips) {
                tip->Unregister();
            }
        }
        events.productArrivedInInventory.Observe([this] { ++landed; });
    }

    static Ref<TipDefinition> Arm(const std::string& name) {
        const Ref<TipDefinition> tip = Assets::Load<TipDefinition>("unwanted_tips:" + name);
        tip->Reset();
        tip->Init(TipsTracker::Instance());
        return tip;
    }

    static void Loot(std::string_view name) {
        const auto loot = std::make_shared<LootObject>(ProductNamed(name));
        loot->parentButton = Named<ItemButton>("Tea");
        loot->Execute();
    }

    /// Runs until the product in flight has landed.
    void Land() {
        const int before = landed;
        RunUntil([&] { return landed > before; });
        RunFrames();
    }

    static Ref<Tip> OpenTip() { return FindOfType<Tip>(); }

    int landed = 0;
};

TEST_F(UnwantedProductTip, OnlyAProductThatNobodyAskedForBringsIt) {
    const Ref<TipDefinition> tip = Arm("Unwanted");
    // Fetched for a guest who walks out while it flies: that was no mistake.
    const Ref<Customer> guest = Seat("Tea");
    ASSERT_TRUE(guest->IsAskingFor(ProductNamed("tea")));
    Loot("tea");
    guest->WalkToExit(true);
    ASSERT_FALSE(guest->IsAskingFor(ProductNamed("tea")));
    Land();
    EXPECT_FALSE(tip->Triggered());

    // Nobody asks for figs, then or now.
    Loot("fig");
    Land();
    EXPECT_TRUE(tip->Triggered());
    RunSeconds(0.6f);
    ASSERT_TRUE(OpenTip());
}

TEST_F(UnwantedProductTip, AProductThrownAwayWhileAnotherTipIsReadNeverBringsIt) {
    Loot("fig");
    Land();
    const Ref<TipDefinition> ahead = Arm("Ahead");
    const Ref<TipDefinition> tip = Arm("Unwanted");
    // The fig lands as another tip opens, and waits behind it.
    events.stationBreak.Invoke();
    events.productArrivedInInventory.Invoke(TrayUI::Instance()->Items().at(0));
    RunSeconds(0.6f);
    ASSERT_TRUE(OpenTip());
    ASSERT_TRUE(tip->Triggered());
    TrayUI::Instance()->Items().at(0)->OnClick();
    EXPECT_EQ(Tray(), "- - -");
    OpenTip()->CloseOnce();
    RunSeconds(0.6f);
    EXPECT_TRUE(ahead->Done());
    EXPECT_FALSE(OpenTip());
    EXPECT_FALSE(tip->Done());

    // Still armed: the next product that nobody wants brings it.
    Loot("fig");
    Land();
    RunSeconds(0.6f);
    ASSERT_TRUE(OpenTip());
}

}  // namespace
