/*
 * Boots the main scene with a small set of content written for the test and plays it frame by
 * frame. The constructor writes the assets, loads the scene and the room, raises the level's
 * events, lets a few frames pass and then looks up the hero. The helpers click buttons by object
 * name, spawn customers and run frames until a condition holds, reaching the game through its
 * singletons. Watched events append to one shared string, which reading empties.
 */
#pragma once

#include "framework/core/events/game_event_system.h"
#include "game/characters/space/plane_proj.h"
#include "game/characters/states/idle_state.h"
#include "game/floor/buttons/product_button.h"
#include "game/floor/customers/customer.h"
#include "game/floor/customers/customer_spawner.h"
#include "game/floor/hero/hero.h"
#include "game/floor/services/service.h"
#include "game/floor/tray/inventory.h"
#include "game/flow/levels/customer_level.h"
#include "game/flow/levels/levels_manifest.h"
#include "support/engine_test.h"

/// A running shift with a tray of three: tea, figs, a stock of 2 (at most 4) cakes with their oven, three
/// tables and a desk. Its customers go to a table by themselves.
class PantryTest : public EngineTest {
protected:
    // The extra objects follow the room's last object inside one JSON list, and the room ends
    // without a comma. Text that is not empty must therefore begin with one, as in: , {"name":
    // "Extra"}
    explicit PantryTest(std::string_view moreObjects = "") {
        // Written before anything is loaded, because the room names "pantry:" assets and the
        // "Table" template.
        WriteAssets();
        Scenes::LoadNow("MainFrame", LoadMode::Additive);
        LoadObjects(Format("[{}{}]", kRoom, moreObjects));
        PlaneProj::Instance()->SetAllPositions();
        const Ref<Level> level = Assets::Load<CustomerLevel>("pantry:Day");
        // The level's events are raised by hand, loaded before ready and with the same level in
        // both, once the room's objects exist.
        events.levelLoaded.Invoke(level);
        events.locationLayoutModified.Invoke();
        events.levelReady.Invoke(level);
        RunFrames(5);
        // The room holds a HeroSpawner rather than a hero, so the lookup waits until the events
        // and the frames are done.
        hero = Hero::Instance();
    }

    // Case matters: "tea" is the product, while "Tea" is the request for it.
    static Ref<Product> ProductNamed(std::string_view name) {
        return Assets::Load<Product>(Format("pantry:{}", name));
    }

    // Calls the click handlers directly, with no pointer involved and no frame between them, so
    // all the taps of one call fall in the same frame.
    static void Tap(std::initializer_list<std::string_view> buttons) {
        for (std::string_view name : buttons) {
            Named<GameButton>(name)->OnClicked();
        }
    }

    // The condition is tested before the first frame, so one that already holds costs no time. The
    // limit is 30 / (1/60), about 1800 frames or 30 seconds of play. ASSERT_LT needs a void
    // function and leaves only this one: after a timeout the test is marked as failed, but the
    // caller goes on.
    template <class Condition>
    static void RunUntil(Condition isMet) {
        for (int frame = 0; !isMet(); ++frame) {
            ASSERT_LT(frame, 30 / kFrame) << "it never happened";
            RunFrames();
        }
    }

    // Asks for both, since an empty queue alone does not say that the hero is back in the idle
    // state.
    void FinishOrders() const {
        RunUntil([this] { return hero->StateQueueCount() == 0 && hero->IsInState<IdleState>(); });
    }

    /// "tea cake? -": held, reserved, empty.
    std::string Tray() const {
        std::string text;
        for (const auto& slot : hero->GetInventory()->SlotsInUse()) {
            text += text.empty() ? "" : " ";
            text += slot->product() ? slot->product()->Name() : "-";
            // Added whatever the slot holds, so a reserved slot without a product reads "-?".
            text += slot->state() == Inventory::SlotState::Reserved ? "?" : "";
        }
        return text;
    }

    // Takes a service of the pantry by its asset name, "Tea" or "Chat". The order asks for the
    // kind of station that the tables share, not for Table1 or another object by name.
    static Ref<Customer> Spawn(std::string_view service) {
        const auto order = std::make_shared<CustomerParameters::Order>();
        order->station = Assets::Load<StationParameters>("pantry:Table");
        order->service = Assets::Load<Service>(Format("pantry:{}", service));
        const auto parameters = std::make_shared<CustomerParameters>();
        parameters->orderList = {order};
        parameters->initialMood = 2;
        return CustomerSpawner::Instance()->Spawn(parameters);
    }

    // Frames pass for the whole room while this waits, so customers seated earlier move on too. If
    // the wait times out, the customer is returned all the same.
    static Ref<Customer> Seat(std::string_view service) {
        const Ref<Customer> customer = Spawn(service);
        RunUntil([&] { return customer->RequiresHero(); });
        return customer;
    }

    /// Notes each raise of these events in `Heard`.
    void Watch(std::initializer_list<std::string> names) {
        // A name that matches no event is passed over silently: a misspelt one just stays absent
        // from what is heard.
        for (const auto& [name, event] : events.NamedEvents()) {
            if (std::ranges::count(names, name) > 0) {
                event->Observe([this, name] { heard += (heard.empty() ? "" : " ") + std::string(name); });
            }
        }
    }

    // Each call gives only what was raised since the one before, in order and parted by spaces.
    std::string Heard() { return std::exchange(heard, ""); }

    EventHolder& events = GameEventSystem::Events();
    Ref<Hero> hero;

private:
    // List items without the enclosing brackets, which the constructor adds. Objects refer to each
    // other by name: the oven restocks "Cakes" and the waiting room uses "Seat", so renaming one
    // means changing the other. Tests also tap and look up objects by these names.
    static constexpr std::string_view kRoom = R"(
        {"name": "Ground", "components": {"NavmeshGround": {}, "NavigationSurface": {},
            "ProjectedNavmesh": {"vertices": [[-9, -5], [9, -5], [9, 3], [-9, 3]]}}},
        {"name": "Start", "components": {"HeroSpawner": {"characterTemplate": "@templates/figures/kessa", "heroType": "Hero"}}},
        {"name": "Tea", "template": "templates/floor/product_button", "position": [-6, 2],
         "components": {"ProductButton": {"loot": {"product": "pantry:tea"}}}},
        {"name": "Figs", "template": "templates/floor/product_button", "position": [-4, 2],
         "components": {"ProductButton": {"loot": {"product": "pantry:fig"}}}},
        {"name": "Cakes", "template": "templates/floor/stocked_product_button", "position": [-2, 2], "components": {
            "SpriteRenderer": {"sprite": "art/lobby/baklava_stand.svg"},
            "ProductButton": {"loot": {"product": "pantry:cake"}, "initialQuantity": 2, "maxQuantity": 4}}},
        {"name": "Oven", "template": "templates/floor/restock_button", "position": [1, 2],
         "components": {"RestockButton": {"restock": {"itemButtons": ["Cakes"]}}}},
        {"name": "Table1", "template": "Table", "position": [-6, -2]},
        {"name": "Table2", "template": "Table", "position": [-3, -2]},
        {"name": "Table3", "template": "Table", "position": [0, -2]},
        {"name": "Seat", "template": "templates/stations/seat", "position": [6, 1]},
        {"name": "Waiting", "components": {"WaitingRoom": {"stations": ["Seat"]}}},
        {"template": "templates/stations/checkout", "position": [3, -3]},
        {"template": "templates/stations/spawner", "position": [8, 0]})";

    // One file holds the whole pantry. A reference that starts with a colon, such as ":tea", stays
    // within the file, while the room and the manifest write "pantry:" in full. The level is
    // reached from the location, and its steps from the level.
    void WriteAssets() const {
        WriteContent("pantry.asset.json", R"({"$assets": {
            "tea": {"$class": "Product", "sprite": "art/products/coffee.svg"},
            "fig": {"$class": "Product", "sprite": "art/products/lemonade.svg"},
            "cake": {"$class": "Product", "sprite": "art/products/baklava.svg"},
            "Tea": {"$class": "ProductRequest", "product": ":tea", "IsAutomatic": true,
                    "heroTimedAnimation": {"duration": 300}, "customerWorkAnimation": {"duration": 300}},
            "Chat": {"$class": "Treatment", "IsAutomatic": true, "balloonSprite": "art/products/map.svg",
                     "heroTimedAnimation": {"duration": 300}, "customerWorkAnimation": {"duration": 300}},
            "Table": {"$class": "StationParameters", "services": [":Tea", ":Chat"],
                      "beforeCustomerMoodDroppingDuration": 90000, "customerMoodDroppingDuration": 9000},
            "Steps": {"$class": "LevelStepsContainer", "levelsSteps": ["StartShiftLevelStep", "WaitForEver"]},
            "Day": {"$class": "CustomerLevel", "levelNumber": 7, "levelSteps": ":Steps"},
            "Inn": {"$class": "Location", "levelsInLocation": [":Day"]}}})");
        // Builds on the shipped station and gives it the same parameters that Spawn puts in an
        // order, so that the three tables fit what the customers ask for.
        WriteContent("Table.template.json", R"({"template": "templates/stations/station",
            "components": {"Station": {"parameters": "pantry:Table"}}})");
        // The manifest goes where the game looks for it and lists one location, whose one level is
        // "Day".
        WriteContent(LevelsManifest::PathName() + ".asset.json",
                     R"({"$class": "LevelsManifest", "locations": ["pantry:Inn"]})");
    }

    std::string heard;
};
