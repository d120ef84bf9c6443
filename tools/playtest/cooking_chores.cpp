// What `serve` does in a café: mixing recipes, and cooking to order.

#include "game/floor/compounds/compound_assembler.h"
#include "game/floor/cookers/cooker_button.h"
#include "game/floor/cookers/self_cooking_item_button.h"
#include "serve.h"

namespace {

// Each chore goes through the products to fetch, looks for a button that can supply one now, taps
// it and reports how the tap went, or false when nothing qualifies. StartCooking and
// TakeWhatIsCooked split one job: the first taps a cooker, the second a stove that is ready. No
// state is kept between calls; the floor is searched afresh.
bool MixARecipe(Session& session) {
    for (const Ref<Product>& product : ProductsToFetch()) {
        for (const Ref<CompoundAssembler>& assembler : FindAllOfType<CompoundAssembler>()) {
            const auto steps = assembler->GetRequiredIngredientButtonsToLoot(product);
            // A first step that is out until a restock lands would be a mistake at the shelf, over and over.
            if (!steps.empty() && steps.front()->IsAvailable() &&
                std::ranges::all_of(steps, [](const auto& step) { return step->WillBeAvailable(); })) {
                // Taps go in step order and stop at the first that fails, leaving the earlier ones
                // made and no other assembler tried.
                return std::ranges::all_of(steps, [&](const auto& step) { return TapHitbox(session, step); });
            }
        }
    }
    return false;
}

bool TakeWhatIsCooked(Session& session) {
    for (const Ref<Product>& product : ProductsToFetch()) {
        for (const Ref<SelfCookingItemButton>& stove : FindAllOfType<SelfCookingItemButton>()) {
            if (stove->IsReady() && stove->CanLoot(product)) {
                return TapHitbox(session, stove);
            }
        }
    }
    return false;
}

// Links a cooker to a product through a stove that can cook now and whose entry for that product
// uses the cooker's own item.
bool CooksInto(const CookerButton& cooker, const Ref<Product>& product) {
    return std::ranges::any_of(FindAllOfType<SelfCookingItemButton>(), [&](const auto& stove) {
        const auto entry = stove->GetCookingToLoot(product);
        return entry && stove->CanCook() && entry->cookingItem->product == cooker.cookingItem->product;
    });
}

bool StartCooking(Session& session) {
    for (const Ref<Product>& product : ProductsToFetch()) {
        for (const Ref<CookerButton>& cooker : FindAllOfType<CookerButton>()) {
            if (cooker->IsAvailable() && CooksInto(*cooker, product)) {
                return TapHitbox(session, cooker);
            }
        }
    }
    return false;
}

// A false from one AddChore would skip those after it.
const bool added = AddChore(25, TakeWhatIsCooked) && AddChore(35, StartCooking) && AddChore(45, MixARecipe);

}  // namespace
