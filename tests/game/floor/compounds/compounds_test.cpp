/*
 * Taps the ingredients of compound recipes in the pantry and checks what is promised at the tap
 * against what is left after the hero's work. The first correct ingredient opens a compound that
 * reserves a tray slot, and further taps advance it and lower the predicted stocks. Finishing
 * turns the reservation into a product or a restock; abandoning or failing has to return both the
 * slot and the ingredients. Stocks, Tray and Heard are the three views that the tests compare.
 */
#include "engine/render/sprite.h"
#include "game/floor/compounds/compound_assembler.h"
#include "game/floor/compounds/compound_recipe.h"
#include "game/floor/services/service_result.h"
#include "support/pantry.h"

namespace {

/// Tea is a cup and leaves; a fig drink a cup, syrup and ice. All but the ice have a stock of 2.
constexpr std::string_view kBar = R"(,
    {"name": "Bar", "components": {"CompoundAssembler": {"myButtons": ["Cup", "Leaves", "Syrup", "Ice"], "recipes": [
        {"lootResult": {"product": "pantry:tea"}, "steps": [
            {"button": "Cup", "balloonSprite": "art/products/glass.svg"}, {"button": "Leaves", "balloonSprite": "art/products/map.svg"}]},
        {"lootResult": {"product": "pantry:fig"}, "steps": [
            {"button": "Cup", "balloonSprite": "art/products/glass.svg"}, {"button": "Syrup", "balloonSprite": "art/products/map.svg"},
            {"button": "Ice", "balloonSprite": "art/products/book.svg"}]}]}}},
    {"name": "Cup", "template": "templates/floor/ingredient_button", "position": [2.5, 2], "components": {
        "IngredientButton": {"parentAssembler": "Bar", "hasStock": true, "initialQuantity": 2, "maxQuantity": 4}}},
    {"name": "Leaves", "template": "templates/floor/ingredient_button", "position": [4, 2], "components": {
        "IngredientButton": {"parentAssembler": "Bar", "hasStock": true, "initialQuantity": 2, "maxQuantity": 4}}},
    {"name": "Syrup", "template": "templates/floor/ingredient_button", "position": [5.5, 2], "components": {
        "IngredientButton": {"parentAssembler": "Bar", "hasStock": true, "initialQuantity": 2, "maxQuantity": 4}}},
    {"name": "Ice", "template": "templates/floor/ingredient_button", "position": [7, 2], "components": {
        "IngredientButton": {"parentAssembler": "Bar"}}})";

class CompoundsTest : public PantryTest {
protected:
    // kBar opens with a comma because its objects continue a list that PantryTest begins. Heard
    // empties the record as it returns it, so a test can compare afresh in every round.
    CompoundsTest() : PantryTest(kBar) { Watch({"heroMistake", "compoundCancelled", "loot"}); }

    /// Of cups, leaves and syrup: "current/predicted".
    static std::string Stocks() {
        // Current is what stands on the shelf, predicted what remains once the tapped orders are
        // worked. Ice is left out because it keeps no stock.
        std::string text;
        for (const char* name : {"Cup", "Leaves", "Syrup"}) {
            const Ref<ItemButton> button = Named<ItemButton>(name);
            text += Format("{}{}/{}", text.empty() ? "" : " ", button->CurrentQuantity(),
                           button->predictedQuantity());
        }
        return text;
    }

    std::string Preview() const {
        return hero->GetInventory()->GetSlotAt(0)->GetPreviewSprite()->AssetPath();
    }
};

// Both recipes start with a cup, so the first tap can show only the sprite of that step; the
// second ingredient decides between them.
TEST_F(CompoundsTest, ThePreviewFollowsTheTapsAndQueuedRecipesAreWorkedInOrder) {
    Watch({"compoundFirstStep", "compoundStep", "compoundStepFinished"});
    Tap({"Cup"});
    EXPECT_EQ(Preview(), "art/products/glass.svg");
    Tap({"Syrup"});
    EXPECT_EQ(Preview(), "art/products/map.svg");
    Tap({"Ice", "Cup", "Leaves", "Table1"});
    // A fully tapped recipe previews its product, not the sprite of its last step.
    EXPECT_EQ(Preview(), ProductNamed("fig")->sprite->AssetPath());
    EXPECT_EQ(Tray(), "fig? tea? -");
    // The cup was tapped for both drinks, 2 - 2 = 0, while leaves and syrup were tapped once each;
    // nothing has been worked yet. The tap on the table leaves both compounds alone because they
    // are complete.
    EXPECT_EQ(Stocks(), "2/0 2/1 2/1");

    FinishOrders();
    // The last step raises loot and compoundStepFinished in place of compoundStep. The fig drink's
    // three steps therefore give four events, the tea's two steps three.
    EXPECT_EQ(Heard(),
              "compoundFirstStep compoundStep loot compoundStepFinished compoundFirstStep loot "
              "compoundStepFinished");
    EXPECT_EQ(Tray(), "fig tea -");
    EXPECT_EQ(Stocks(), "0/0 1/1 1/1");
}

// Cup and syrup without ice leave the fig drink open, so the tap on the table abandons it. The
// hero has then worked none, one or both of the tapped steps, and compoundCancelled is heard only
// if at least one was worked. Each round must restore everything, since the next starts from the
// same stocks.
TEST_F(CompoundsTest, ATapElsewhereGivesBackSlotAndStockHoweverFarTheHeroHasGot) {
    for (int stepsWorked : {0, 1, 2}) {
        Tap({"Cup", "Syrup"});
        RunUntil([&] {
            return Named<CompoundAssembler>("Bar")->GetFirstPredictedCompound()->WorkStep() == stepsWorked;
        });
        Tap({"Table1"});
        FinishOrders();
        EXPECT_EQ(Tray(), "- - -") << stepsWorked;
        EXPECT_EQ(Stocks(), "2/2 2/2 2/2") << stepsWorked;
        EXPECT_EQ(Heard(), stepsWorked > 0 ? "compoundCancelled" : "");
    }
}

// A second cup fits neither recipe as a next step, so it begins a new compound. This holds whether
// the hero had 3 seconds to work the first cup or none.
TEST_F(CompoundsTest, StartingOverAbandonsTheCompoundThatWasBegun) {
    for (bool waits : {true, false}) {
        Tap({"Cup"});
        RunSeconds(waits ? 3 : 0);
        Tap({"Cup", "Leaves"});
        FinishOrders();
        EXPECT_EQ(Heard(), "compoundCancelled loot") << waits;
        // Two cups were tapped but only one is spent, 2 - 1 = 1. It is put back so that the second
        // round starts alike; the leaves suffice for both teas.
        EXPECT_EQ(Named<ItemButton>("Cup")->CurrentQuantity(), 1);
        Named<ItemButton>("Cup")->SetCurrentQuantity(2);
    }
    EXPECT_EQ(Tray(), "tea tea -");
}

// No recipe starts with leaves, so no slot is reserved at the tap, and the mistake comes when the
// order is worked. The order of the two events is left open.
TEST_F(CompoundsTest, AWrongFirstIngredientIsAMistakeThatCostsNothing) {
    Tap({"Leaves"});
    EXPECT_EQ(Tray(), "- - -");
    FinishOrders();
    EXPECT_THAT(Heard(), testing::AnyOf("compoundCancelled heroMistake", "heroMistake compoundCancelled"));
    EXPECT_EQ(Stocks(), "2/2 2/2 2/2");
}

TEST_F(CompoundsTest, AnIngredientThatHasRunOutFreesTheSlotOfAFullyTappedRecipe) {
    Tap({"Cup", "Leaves"});
    // Empties the shelf after the tap has reserved the leaves, so the failure shows up only during
    // the work. The cup has to come back as well.
    Named<ItemButton>("Leaves")->SetCurrentQuantity(0);
    FinishOrders();
    EXPECT_EQ(Tray(), "- - -");
    EXPECT_EQ(Named<ItemButton>("Cup")->CurrentQuantity(), 2);
}

TEST_F(CompoundsTest, AFullTrayIsOneMistakeAndTheNextOrderStands) {
    Tap({"Figs", "Figs", "Figs"});
    FinishOrders();
    // Drops what the figs raised, so that only the compound's events are compared.
    Heard();
    const Ref<Station> table = Seat("Chat")->currentStation;
    Tap({"Cup", "Leaves", table->Name()});
    FinishOrders();
    EXPECT_THAT(Heard(), testing::AnyOf("compoundCancelled heroMistake", "heroMistake compoundCancelled"));
    // The failed compound must not take the table's order down with it: the hero still ends up
    // there.
    EXPECT_EQ(hero->currentStation, table);
    EXPECT_EQ(Stocks(), "2/2 2/2 2/2");
}

TEST_F(CompoundsTest, ARestockingRecipeFillsTheStandAndTakesNoSlot) {
    LoadObjects(R"([
        {"name": "Bakery", "components": {"CompoundAssembler": {"myButtons": ["Flour", "Honey"], "recipes": [
            {"resultType": "restock", "restockResult": {"quantity": 2}, "steps": [{"button": "Flour"}, {"button": "Honey"}]}]}}},
        {"name": "Flour", "template": "templates/floor/ingredient_button", "position": [-8, 1],
         "components": {"IngredientButton": {"parentAssembler": "Bakery"}}},
        {"name": "Honey", "template": "templates/floor/ingredient_button", "position": [-7, 1],
         "components": {"IngredientButton": {"parentAssembler": "Bakery"}}}])");
    const Ref<ItemButton> cakes = Named<ItemButton>("Cakes");
    // The recipe's data gives only the quantity; the buttons to fill are set here, before the
    // first tap.
    Named<CompoundAssembler>("Bakery")->Recipes()[0]->restockResult->itemButtons = {cakes};
    Tap({"Flour", "Honey"});
    EXPECT_EQ(Tray(), "- - -");
    FinishOrders();
    // The units may still be on their way when the orders are done. The stand then goes from 2 to
    // 4.
    RunSeconds(3);
    EXPECT_EQ(cakes->CurrentQuantity(), 4);
    EXPECT_EQ(Heard(), "");
}

}  // namespace
