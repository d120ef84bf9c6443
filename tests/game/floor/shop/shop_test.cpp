/*
 * Checks the shop from both ends: what a bonus does to stations, cookers and the hero, and how
 * purchases are paid, saved, restored and refunded. The fixture writes the assets and a scene with
 * two stations and two decorations, Fern with two upgrades and Palm with one. Bonus tests apply a
 * bonus straight to the sofa and read the timings back. Purchase tests go through the Shop, whose
 * state lives in the saved string Inn_Purchases, a comma-separated list of name and level pairs.
 */
#include "game/floor/shop/shop.h"

#include "engine/navigation/navigation.h"
#include "engine/render/sprite_renderer.h"
#include "framework/core/saves/player_data.h"
#include "game/characters/space/plane_proj.h"
#include "game/floor/cookers/self_cooking_item_button.h"
#include "game/floor/currency/currency.h"
#include "game/floor/hero/hero.h"
#include "game/floor/services/service.h"
#include "game/floor/shop/buyable_object.h"
#include "game/floor/shop/shop_button.h"
#include "game/floor/shop/shop_upgrade.h"
#include "game/floor/stations/station.h"
#include "support/scored_shift.h"

namespace {

class ShopTest : public ScoredShift {
protected:
    ShopTest() {
        // Both station kinds list the same two service assets, so a bonus that changed a service
        // in place at one station would show at the other too.
        WriteContent("floor.asset.json", R"({"$assets": {
            "Chat": {"$class": "Treatment", "quickServiceTime": 333,
                     "heroTimedAnimation": {"duration": 1000}, "customerWorkAnimation": {"duration": 2000}},
            "Nap": {"$class": "SelfTreatment", "customerWorkAnimation": {"duration": 4000}},
            "Sofa": {"$class": "StationParameters", "services": [":Chat", ":Nap"],
                     "beforeCustomerMoodDroppingDuration": 6000, "customerMoodDroppingDuration": 10000},
            "Stool": {"$base": ":Sofa"},
            "Pot": {"$class": "ShopUpgrade", "price": 100, "bonuses": [{"$class": "BonusHeroSpeed", "bonusValue": 1.5}]},
            "Bloom": {"$class": "ShopUpgrade", "price": 50,
                      "bonuses": [{"$class": "BonusGlobalMoodDropTime", "bonusValue": 2}]}}})");
        WriteContent("MainFrame.scene.json", R"({"objects": [
            {"name": "Camera", "tag": "MainCamera", "components": {"Camera": {}, "PlaneProj": {}}},
            {"name": "Floor", "components": {"NavmeshGround": {}, "NavigationSurface": {},
             "ProjectedNavmesh": {"vertices": [[-6, -3], [6, -3], [6, 3], [-6, 3]]}}},
            {"name": "Sofa", "components": {"Station": {"parameters": "floor:Sofa"}}},
            {"name": "Stool", "components": {"Station": {"parameters": "floor:Stool"}}},
            {"name": "Fern", "template": "templates/shop/decoration",
             "components": {"BuyableObject": {"availableUpgrades": ["floor:Pot", "floor:Bloom"]}}},
            {"name": "Palm", "template": "templates/shop/decoration",
             "components": {"BuyableObject": {"availableUpgrades": ["floor:Bloom"]}}}]})");
        Scenes::LoadNow("MainFrame", LoadMode::Additive);
        sofa = Named<Station>("Sofa");
        stool = Named<Station>("Stool");
    }

    // The sofa is passed as the upgraded object whatever the bonus aims at; bonuses for other
    // stations, cookers or desks have to find their targets themselves. Each call writes a new
    // file, bonus1, bonus2 and so on, so none overwrites an earlier one.
    void Apply(std::string_view bonus) {
        const std::string name = Format("bonus{}", ++bonusCount);
        WriteContent(name + ".asset.json", bonus);
        Assets::Load<Bonus>(name)->ApplyToUpgradable(sofa);
    }

    // The position in this array is the digit used in the cases of the halving test: 0 and 1 are
    // the mood times, 2 to 4 belong to Chat and 5 to Nap. A new timing has to go at the end, or
    // those digits shift.
    static std::array<int, 6> Timings(const Ref<StationParameters>& kind) {
        const auto chat = kind->services[0].As<HeroService>();
        return {kind->beforeCustomerMoodDroppingDuration,
                kind->customerMoodDroppingDuration,
                chat->heroTimedAnimation.duration,
                chat->customerWorkAnimation.duration,
                chat->quickServiceTime,
                kind->services[1]->customerWorkAnimation.duration};
    }

    static void Buy(const std::string& name) {
        Shop::Instance()->BuyUpgradeFromShopButton(Named<ShopButton>(name + " Tag"));
    }

    Ref<Station> sofa;
    Ref<Station> stool;
    int bonusCount = 0;
};

// A plain bonus touches the sofa, a station bonus the named kind, a global one both. Treatment
// speed shortens the customers' work in both services, digits 3 and 5, unless it names the hero's
// duration, digit 2. The checkout and restock bonuses find nothing to change here.
TEST_F(ShopTest, EachBonusHalvesItsOwnTimesOnPrivateCopies) {
    const auto shared = std::pair(sofa->parameters, stool->parameters);
    const std::array authored{6000, 10000, 1000, 2000, 333, 4000};
    // The indices of the timings that are halved, at the upgraded station and at the other.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {R"("BonusMoodDropTime")", "1", ""},
        {R"("BonusCheckoutMoodDropTime")", "", ""},
        {R"("BonusGlobalMoodDropTime")", "1", "1"},
        {R"("BonusGlobalBeforeMoodDropTime")", "0", "0"},
        {R"("BonusStationMoodDropTime", "station": "floor:Stool")", "", "1"},
        {R"("BonusTreatmentSpeed")", "35", ""},
        {R"("BonusTreatmentSpeed", "treatmentDuration": "heroWorkDuration")", "2", ""},
        {R"("BonusStationTreatmentSpeed", "station": "floor:Stool")", "", "35"},
        {R"("BonusGlobalTreatmentSpeed")", "3", "3"},
        {R"("BonusSelfTreatmentSpeed")", "5", ""},
        {R"("BonusQuickServiceDuration")", "4", ""},
        {R"("BonusRestockSpeed")", "", ""},
    };
    const auto halved = [&](const std::string& indices) {
        std::array timings = authored;
        // Integer division matches the expected rounding down: the quick service time of 333
        // becomes 166.
        std::ranges::for_each(indices, [&](char index) { timings[index - '0'] /= 2; });
        return timings;
    };
    for (const auto& [bonus, atSofa, atStool] : cases) {
        // The bonus leaves the stations with parameters of their own, so the shared ones are put
        // back before each case. Without this the halvings would pile up.
        std::tie(sofa->parameters, stool->parameters) = shared;
        Apply(R"({"bonusValue": 0.5, "$class": )" + bonus + "}");
        EXPECT_EQ(Timings(sofa->parameters), halved(atSofa)) << bonus;
        EXPECT_EQ(Timings(stool->parameters), halved(atStool)) << bonus;
        // The authored asset must keep its values, since other stations of that kind read it too.
        EXPECT_EQ(Timings(shared.first), authored) << bonus;
    }
}

// Coffee stands in two entries, so its bonus of 0.5 applies twice and leaves a quarter of the
// cooking time. Baklava stands in one, so its ready time is doubled just once, from 3000 to 6000.
TEST_F(ShopTest, ACookerBonusCountsOnceForEachEntryOfItsProduct) {
    LoadObjects(R"([{"name": "Pan", "template": "templates/floor/button", "components": {"GameButton": null,
        "SelfCookingItemButton": {"enabled": false, "materialControler": ".", "cookingToLootItems": [
            {"cookingItem": {"product": "lobby/services:Coffee"}, "loot": {}},
            {"cookingItem": {"product": "lobby/services:Coffee"}, "loot": {}},
            {"cookingItem": {"product": "lobby/services:Baklava"}, "loot": {}}]}}}])");
    Apply(R"({"$class": "BonusCookerSpeed", "bonusValue": 0.5})");
    Apply(R"({"$class": "BonusCookerSpeed", "bonusValue": 0.5, "product": "lobby/services:Coffee"})");
    Apply(R"({"$class": "BonusCookerReadySpeed", "bonusValue": 2, "product": "lobby/services:Baklava"})");
    EXPECT_EQ(Named<SelfCookingItemButton>("Pan")->selfCookingDuration, 375);
    EXPECT_EQ(Named<SelfCookingItemButton>("Pan")->readyDuration, 6000);
}

// The desk uses the same parameters asset as the stool, so the unchanged 10000 at the stool shows
// that the desk was given its own copy. At the desk 10000 times 0.75 makes 7500.
TEST_F(ShopTest, ACheckoutBonusGoesToTheDeskWhateverWasBought) {
    LoadObjects(R"([{"name": "Desk", "components": {"CheckoutStation": {"parameters": "floor:Stool"}}}])");
    Apply(R"({"$class": "BonusCheckoutMoodDropTime", "bonusValue": 0.75})");
    EXPECT_EQ(Named<Station>("Desk")->parameters->customerMoodDroppingDuration, 7500);
    Apply(R"({"$class": "BonusCheckoutInfiniteMoodDropTime"})");
    EXPECT_EQ(Named<Station>("Desk")->parameters->customerMoodDroppingDuration,
              std::numeric_limits<int>::max());
    EXPECT_EQ(sofa->parameters->customerMoodDroppingDuration, 10000);
    EXPECT_EQ(stool->parameters->customerMoodDroppingDuration, 10000);
}

// The endless time is the largest int, so multiplying it by 1.5 would overflow unless the result
// is held at that limit.
TEST_F(ShopTest, AnEndlessTimeStaysEndlessWhenItIsLengthened) {
    Apply(R"({"$class": "BonusInfiniteMoodDropTime"})");
    Apply(R"({"$class": "BonusMoodDropTime", "bonusValue": 1.5})");
    EXPECT_EQ(sofa->parameters->customerMoodDroppingDuration, std::numeric_limits<int>::max());
}

TEST_F(ShopTest, APurchaseIsPaidAppliedAndSavedBesideThoseOfAbsentObjects) {
    PlayerData::SaveString("Inn_Purchases", "Piano;2");
    Currency::Earn(eCurrency::coin, 149);
    Shop::StartShop();
    EXPECT_TRUE(Named<SpriteRenderer>("Palm")->IsEnabled());
    Buy("Fern");
    // The first purchase takes 100 of the 149 coins. The second level costs 50 and only 49 are
    // left, so this call must change nothing: Fern stays at level 1.
    Buy("Fern");
    // Piano is not in the scene, yet its entry has to survive the rewrite, or its level would be
    // lost for good.
    EXPECT_EQ(PlayerData::LoadString("Inn_Purchases"), "Palm;0,Fern;1,Piano;2");
    EXPECT_EQ(Currency::GetAvailableAmount(eCurrency::coin), 49);
    EXPECT_EQ(Hero::speedBonus, 1.5f);

    Shop::Instance()->OnShopPlayButtonPressed();
    RunFrames();
    // While the shop is open Palm is visible though not bought. Once play starts, only what has
    // been bought stays visible.
    EXPECT_TRUE(Named<SpriteRenderer>("Fern")->IsEnabled() && !Named<SpriteRenderer>("Palm")->IsEnabled());
    events.levelFinished.Invoke();
    // The speed bonus is static and outlives the level's objects, so it has to be reset when the
    // level ends.
    EXPECT_EQ(Hero::speedBonus, 1);
    // The tags are gone, and must not hear of the result's coins.
    Currency::Earn(eCurrency::coin, 1);
}

TEST_F(ShopTest, ABoughtDecorationStandsInTheWayAndOneNotBoughtDoesNot) {
    // The layout event is raised before the path is asked for, so that the path takes account of
    // what stands on the floor now. A straight way has two corners, its start and its end; a
    // detour adds more.
    const auto walkPast = [this] {
        RunFrames();
        events.locationLayoutModified.Invoke();
        const PlaneProj& plane = *PlaneProj::Instance();
        return Navigation::FindPath(plane.ScreenToNavmesh({-4, 0}), plane.ScreenToNavmesh({4, 0}));
    };
    // Both stand in the middle of the floor.
    EXPECT_EQ(walkPast().corners.size(), 2u);
    PlayerData::SaveString("Inn_Purchases", "Fern;1");
    Shop::LoadAndApplyLocationPurchases("Inn");
    const NavigationPath path = walkPast();
    ASSERT_EQ(path.status, NavigationPath::Status::Complete);
    EXPECT_GT(path.corners.size(), 2u);
}

// Entries that are empty, lack a level or have one that is no number are dropped from the save.
// Levels out of range stay in the string but are clamped when applied: Fern's 9 becomes 2, its
// number of upgrades.
TEST_F(ShopTest, DamagedPurchasesAreDroppedOrClampedAndNothingLeftMeansNoVisit) {
    PlayerData::SaveString("Inn_Purchases", "Fern;1,,junk,Fern;9,Palm;-1,Palm;x,Palm;1");
    Shop::LoadAndApplyLocationPurchases("Inn");
    EXPECT_TRUE(TakeError("purchases Inn_Purchases cannot be read"));
    EXPECT_EQ(PlayerData::LoadString("Inn_Purchases"), "Fern;1,Fern;9,Palm;-1,Palm;1");
    EXPECT_EQ(Named<BuyableObject>("Fern")->CurrentUpgradeLevel(), 2);
    EXPECT_EQ(Named<BuyableObject>("Palm")->CurrentUpgradeLevel(), 1);
    // Fern's second level and Palm's first each double the time at every station, 10000 times 2
    // times 2. Fern's repeated entry must not apply its upgrades again.
    EXPECT_EQ(sofa->parameters->customerMoodDroppingDuration, 40000);
    const int& shown = Count(events.startOfShop);
    const int& finished = Count(events.shoppingFinished);
    Shop::StartShop();
    EXPECT_EQ(shown, 0);
    // With nothing left to buy, the shop never opens but still reports that shopping is finished,
    // so whoever waits for that event can go on.
    EXPECT_EQ(finished, 1);
}

TEST_F(ShopTest, TheDebugCommandsBuyEverythingAndRefundFirstLevels) {
    Shop::StartShop();
    Shop::ShopBuyEverything();
    RunFrames();
    EXPECT_EQ(PlayerData::LoadString("Inn_Purchases"), "Palm;1,Fern;2");
    EXPECT_TRUE(FindAllOfType<ShopButton>().empty());
    Shop::ShopReset();
    EXPECT_EQ(PlayerData::LoadString("Inn_Purchases"), "");
    // Only first levels are paid back: 100 for Fern's and 50 for Palm's. Fern's second level,
    // another 50, is not in the sum.
    EXPECT_EQ(Currency::GetAvailableAmount(eCurrency::coin), 150);
    EXPECT_EQ(FindAllOfType<ShopButton>().size(), 2u);
}

}  // namespace
