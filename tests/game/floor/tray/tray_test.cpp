/*
 * Checks the inventory together with the tray that shows it. Loot and reservations change the
 * inventory's slots at once, while the tray's items follow over time: products fly in from their
 * button and fade up, and the rest slide down when one leaves. Tests therefore compare the slots
 * directly after a call, written as text in which a question mark is a reservation and a dash a
 * free slot, and the items only after some time has run.
 */
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/floor/services/service_result.h"
#include "game/floor/tray/product_to_inventory.h"
#include "game/floor/tray/tray_item_ui.h"
#include "game/floor/tray/tray_ui.h"
#include "support/pantry.h"

namespace {

class TrayTest : public PantryTest {
protected:
    void Reserve(std::initializer_list<std::string_view> products) const {
        for (std::string_view name : products) {
            hero->GetInventory()->ReserveSlot(
                std::make_shared<Inventory::ProductReservation>(ProductNamed(name)));
        }
    }

    static void Loot(std::initializer_list<std::string_view> products) {
        for (std::string_view name : products) {
            const auto loot = std::make_shared<LootObject>(ProductNamed(name));
            // The flight starts at the button that gave the loot, so one is needed even where a
            // test does not look at the flight.
            loot->parentButton = Named<ItemButton>("Tea");
            loot->Execute();
        }
    }

    void Consume(std::string_view name) const { events.inventoryProductConsumed.Invoke(ProductNamed(name)); }
    static Ref<TrayItemUI> Item(int index) { return TrayUI::Instance()->Items().at(index); }
    static float AlphaOf(int index) { return Item(index)->FindInChildren<Image>()->GetColor().a; }

    /// In slots from the first.
    static float PlaceOf(int index) {
        return (Item(index)->GetTransform()->LocalPosition().y - TrayUI::firstSlotLocalPosition.y) /
               TrayUI::trayItemUIactualHeight;
    }

    void ExpectItemsInTheirSlots() const {
        for (int i = 0; i < Inventory::capacity; ++i) {
            EXPECT_EQ(Item(i)->GetSlot(), hero->GetInventory()->GetSlotAt(i)) << i;
            // Items beyond the fourth share the fourth's place.
            EXPECT_NEAR(PlaceOf(i), std::min(i, 3), 0.001) << i;
        }
    }
};

TEST_F(TrayTest, LootGoesToItsReservationElseToTheFirstFreeSlot) {
    Watch({"inventoryFull"});
    Reserve({"tea", "fig"});
    Loot({"cake", "fig"});
    // The fig fills the slot reserved for it, and the cake, which has no reservation, takes the
    // only free one, though it came first.
    EXPECT_EQ(Tray(), "tea? fig cake");
    Loot({"fig"});
    EXPECT_EQ(Heard(), "inventoryFull");

    Consume("fig");
    EXPECT_EQ(Tray(), "tea? cake -");
    // Tea is only reserved, not there, so consuming it reports an error and leaves its reservation
    // standing.
    Consume("tea");
    EXPECT_TRUE(TakeError("not present in the Inventory (tea)"));
    Reserve({"fig"});
    hero->GetInventory()->CancelAllReservations();
    EXPECT_EQ(Tray(), "cake - -");
}

// Reservations are cleared from the first tea up to the next other product. In tea, tea, fig both
// teas go; in tea, fig, tea the last one stays.
TEST_F(TrayTest, AMistakeClearsOnlyTheFirstRunOfItsReservations) {
    Reserve({"tea", "tea", "fig"});
    events.heroMistake.Invoke(Named<GameButton>("Tea"));
    EXPECT_EQ(Tray(), "fig? - -");
    hero->GetInventory()->CancelAllReservations();
    Reserve({"tea", "fig", "tea"});
    events.heroMistake.Invoke(Named<GameButton>("Tea"));
    EXPECT_EQ(Tray(), "fig? tea? -");
}

TEST_F(TrayTest, AProductIsFaintUntilItHasFlownIn) {
    Watch({"productArrivedInInventory"});
    EXPECT_EQ(Named<Label>("Calendar/Number")->Text(), "07");
    Loot({"tea"});
    const Vector2 start = FindOfType<ProductToInventory>()->GetTransform()->Position();
    EXPECT_LT(Distance(start, Vector2(FindObject("Tea")->GetTransform()->Position())), 0.01f);
    RunSeconds(0.3f);
    EXPECT_LT(AlphaOf(0), 1);
    RunSeconds(1);
    EXPECT_EQ(AlphaOf(0), 1);
    EXPECT_EQ(Heard(), "productArrivedInInventory");
    EXPECT_FALSE(FindOfType<ProductToInventory>());
}

TEST_F(TrayTest, AProductGivenBeforeItHasFlownInFliesNoFurther) {
    Watch({"productArrivedInInventory"});
    Loot({"tea", "fig"});
    RunSeconds(0.3f);
    Consume("tea");
    RunFrames(1);
    // The fig flies on to its slot; the tea, given away in mid-flight, is gone at once, and told as landed.
    EXPECT_EQ(FindAllOfType<ProductToInventory>().size(), 1u);
    EXPECT_EQ(Heard(), "productArrivedInInventory");
    RunSeconds(1);
    EXPECT_FALSE(FindOfType<ProductToInventory>());
    EXPECT_EQ(Tray(), "fig - -");
    // The emptied slot's next product is faint until its own flight lands.
    Loot({"tea"});
    RunSeconds(0.3f);
    EXPECT_LT(AlphaOf(1), 1);
    RunSeconds(1);
    EXPECT_EQ(AlphaOf(1), 1);
}

TEST_F(TrayTest, TheRestSlideDownOnceAThrownProductHasGone) {
    Loot({"tea", "fig"});
    Reserve({"cake"});
    // Clicking an item that holds only a reservation throws nothing away: the cake keeps its slot.
    Item(2)->OnClick();
    Item(0)->OnClick();
    EXPECT_EQ(Tray(), "fig cake? -");
    RunSeconds(0.25f);
    // The inventory has already moved the fig to the first slot, but its item waits one place up
    // until the thrown tea has gone.
    EXPECT_EQ(PlaceOf(0), 1);
    RunSeconds(0.4f);
    ExpectItemsInTheirSlots();
}

TEST_F(TrayTest, ItemsRemovedInMidSlideOrMidFlightComeRoundAsNew) {
    // Three frames between removals are too few for a slide or flight to end, so each removal
    // interrupts the one before. Several rounds make sure that items used before come back with a
    // clean place and slot.
    for (int round = 0; round < 8; ++round) {
        Loot({"tea", "fig", "cake"});
        for (std::string_view name : {"tea", "fig", "cake"}) {
            Consume(name);
            RunFrames(3);
        }
        RunSeconds(1.2f);
        ExpectItemsInTheirSlots();
    }
    Loot({"tea"});
    // An item that has been through the rounds must start faint again and not keep the full alpha
    // of its last product.
    EXPECT_LT(AlphaOf(0), 1);
}

TEST_F(TrayTest, ClearingTheLevelDropsTheTrayAndWhatFlies) {
    Loot({"tea"});
    events.onClearLevel.Invoke();
    RunSeconds(1.2f);
    EXPECT_FALSE(hero->GetInventory());
    EXPECT_FALSE(FindOfType<ProductToInventory>());

    hero->Owner()->SetActive(true);
    events.levelLoaded.Invoke(Assets::Load<CustomerLevel>("pantry:Day"));
    RunFrames(2);
    // Loading again must not leave plates of the old tray beside the new ones.
    EXPECT_EQ(FindObjects("Plate").size(), 3u);
    ExpectItemsInTheirSlots();
}

}  // namespace
