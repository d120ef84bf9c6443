/*
 * Turns events of the shift into a button for the arrow and a moment from which to show it. The
 * listeners keep a small state for each kind, such as the running mission, the emptied items or
 * the selected customer, and the queries answer from that state. When the state no longer calls
 * for help, a listener withdraws the arrow with HideIfCurrent. Delays are counted in level time,
 * except the mission's, which uses Time::Now and is therefore tested in WantToShowHint.
 */
#include "game/guidance/hints/hint_kinds.h"

#include "framework/core/events/game_event_system.h"
#include "game/characters/character.h"
#include "game/floor/buttons/ingredient_button.h"
#include "game/floor/buttons/item_button.h"
#include "game/floor/buttons/product_button.h"
#include "game/floor/buttons/restock_button.h"
#include "game/floor/compounds/compound_assembler.h"
#include "game/floor/customers/customer.h"
#include "game/floor/customers/customer_spawner.h"
#include "game/floor/customers/service_states.h"
#include "game/floor/hero/hero.h"
#include "game/floor/mood/customer_mood.h"
#include "game/floor/services/service.h"
#include "game/floor/services/service_result.h"
#include "game/floor/stations/station.h"
#include "game/floor/tray/inventory.h"
#include "game/flow/levels/level.h"
#include "game/flow/objectives/base_objective.h"
#include "game/flow/parameters/game_parameters.h"
#include "game/flow/scheduling/level_scheduler.h"

namespace {

constexpr double kMillisecondsPerSecond = 1000;

const GameParameters& Parameters() {
    return *GameParameters::Instance();
}

// Null when there is no customer or no order, and also when the order is for a service that is not
// a product.
Ref<Product> WantedProduct(const Ref<Customer>& customer) {
    const Customer::Order order = customer ? customer->currentOrder() : nullptr;
    const Ref<ProductRequest> request = order ? order->service.As<ProductRequest>() : nullptr;
    return request ? request->product : nullptr;
}

}  // namespace

void MissionHint::Init(EventHolder& events) {
    events.missionStarted.AddListener({this, &MissionHint::OnMissionStarted});
    events.missionFinished.AddListener({this, &MissionHint::OnMissionFinished});
    events.objectiveClicked.AddListener({this, &MissionHint::OnObjectiveClicked});
}

void MissionHint::OnMissionStarted(Ref<BaseObjective> mission) {
    currentMission = std::move(mission);
    // The parameter is in milliseconds and the clock in seconds. The divisor is a double, so 1500
    // adds 1.5 and not 1.
    showTime = Time::Now() + Parameters().clickOnMissionObjectiveHintAppearanceDelay / kMillisecondsPerSecond;
}

void MissionHint::OnMissionFinished(Ref<BaseObjective> /*mission*/) {
    // A mission that ends without its objective being tapped must not keep the arrow from the others.
    HideIfCurrent();
    currentMission = nullptr;
}

void MissionHint::OnObjectiveClicked(Ref<BaseObjective> objective) {
    // Taps on other objectives leave the hint as it is. The null test keeps an empty objective
    // from matching when no mission is running.
    if (objective && objective == currentMission) {
        HideIfCurrent();
        currentMission = nullptr;
    }
}

void MissionHint::Disable() {
    GameHint::Disable();
    // Without a mission WantToShowHint is false, so a disabled hint no longer asks for the arrow.
    currentMission = nullptr;
}

bool MissionHint::WantToShowHint() const {
    return currentMission && Time::Now() > showTime;
}

Ref<GameButton> MissionHint::GetGameButtonHint() const {
    return currentMission;
}

std::string MissionHint::GetStatusString() const {
    return "Current: " + (currentMission ? currentMission->Owner()->Name() : std::string("none"));
}

void RestockHint::Init(EventHolder& events) {
    events.startOfShift.AddListener({this, &RestockHint::OnStartOfShift});
    events.consumeItem.AddListener({this, &RestockHint::OnConsumeItem});
    events.restock.AddListener({this, &RestockHint::OnRestock});
}

void RestockHint::OnStartOfShift(Ref<Level> /*level*/) {
    // Gathered once at the start of the shift, so that OnConsumeItem need not search the scene
    // each time an item is used.
    restockButtons = FindAllOfType<RestockButton>();
    futureHints.clear();
}

void RestockHint::OnConsumeItem(Ref<ItemButton> button) {
    // Only the use that empties an item matters; while its button is still available there is
    // nothing to restock.
    if (!button || button->IsAvailable()) {
        return;
    }
    for (const Ref<RestockButton>& restocker : restockButtons) {
        if (restocker && restocker->restock && restocker->restock->ContainsItem(button)) {
            // Appended as level time advances, so the front entry is the oldest. The show time and
            // the target both rely on that order. The first restocker that holds the item is
            // taken, and the search ends.
            futureHints.push_back({button, restocker->restock, LevelScheduler::LevelTime(), restocker});
            return;
        }
    }
}

void RestockHint::OnRestock(std::shared_ptr<Restock> restock) {
    // Has to be asked before the first erase, which can remove the very entries that name this
    // restock. The answer would then be false and the arrow would not be withdrawn.
    const bool itHadHints =
        std::ranges::any_of(futureHints, [&](const Hint& hint) { return hint.restocker == restock; });
    // Entries go by the item they wait for, so a refilled item leaves the list even if its entry
    // names another restocker.
    std::erase_if(futureHints, [&](const Hint& hint) { return restock->ContainsItem(hint.emptyItemButton); });
    if (!itHadHints) {
        return;
    }
    // Drops the remaining entries that were waiting for this same restock.
    std::erase_if(futureHints, [&](const Hint& hint) { return hint.restocker == restock; });
    // While other items are still empty the hint stays wanted, and the next oldest entry becomes
    // its target.
    if (futureHints.empty()) {
        HideIfCurrent();
    }
}

// An item emptied at 20000 with a delay of 5000 gives 25000. Only the front entry counts, so later
// shortages do not push the moment back.
int RestockHint::showHintAtLevelTime() const {
    return futureHints.empty()
               ? 0
               : futureHints.front().startedAtLevelTime + Parameters().restockHintAppearanceDelay;
}

Ref<GameButton> RestockHint::GetGameButtonHint() const {
    if (futureHints.empty()) {
        return {};
    }
    // A restock that names no button of its own is done at the button that holds it.
    const Hint& oldest = futureHints.front();
    return oldest.restocker->parentButton ? oldest.restocker->parentButton : Ref<GameButton>(oldest.holder);
}

void StationAskedHint::Init(EventHolder& events) {
    events.startOfShift.AddListener({this, &StationAskedHint::OnStartOfShift});
    events.customerSelected.AddListener({this, &StationAskedHint::OnCustomerSelected});
    events.customerDeselected.AddListener({this, &StationAskedHint::OnCustomerDeselected});
}

void StationAskedHint::OnStartOfShift(Ref<Level> /*level*/) {
    selectedCustomer = nullptr;
}

void StationAskedHint::OnCustomerSelected(Ref<Customer> customer) {
    // Selecting the same customer again does not restart the delay.
    if (customer && customer != selectedCustomer && customer->IsAskingForStation()) {
        selectedCustomer = customer;
        customerSelectedAtLevelTime = LevelScheduler::LevelTime();
    }
}

void StationAskedHint::OnCustomerDeselected(Ref<Customer> customer) {
    if (customer && selectedCustomer) {
        selectedCustomer = nullptr;
        HideIfCurrent();
    }
}

int StationAskedHint::showHintAtLevelTime() const {
    return customerSelectedAtLevelTime + Parameters().stationAskedHintAppearanceDelay;
}

Ref<GameButton> StationAskedHint::GetGameButtonHint() const {
    // Asked anew on each query, because the customer may have stopped asking for a station since
    // being selected.
    if (!selectedCustomer || !selectedCustomer->IsAskingForStation()) {
        return {};
    }
    const Ref<Station> best =
        Station::GetBestAvailableStationWithParameters(selectedCustomer->IsAskingForWhichStation());
    // If even the best station is taken there is no target, which also turns WantToShowHint false
    // until one is free.
    return best && best->IsFree() ? Ref<GameButton>(best) : nullptr;
}

bool StationAskedHint::WantToShowHint() const {
    // Runs the station search on each call, so the answer follows stations as they fill and empty.
    return selectedCustomer && GetGameButtonHint();
}

void ProductAskedHint::Init(EventHolder& events) {
    events.startOfShift.AddListener({this, &ProductAskedHint::OnStartOfShift});
    events.moodDecreased.AddListener({this, &ProductAskedHint::OnMoodDecreased});
    events.gameButtonClicked.AddListener({this, &ProductAskedHint::OnButtonClicked});
    events.workFinished.AddListener({this, &ProductAskedHint::OnWorkFinished});
    events.customerSelected.AddListener({this, &ProductAskedHint::OnCustomerSelected});
    events.customerDeselected.AddListener({this, &ProductAskedHint::OnCustomerDeselected});
    events.onCustomerOrderChanged.AddListener({this, &ProductAskedHint::OnCustomerChanged});
    events.customerAskService.AddListener({this, &ProductAskedHint::OnCustomerChanged});
}

void ProductAskedHint::OnStartOfShift(Ref<Level> /*level*/) {
    helpedCustomer = nullptr;
    std::ranges::copy(FindAllOfType<ProductButton>(), std::back_inserter(productButtons));
    std::ranges::copy(FindAllOfType<CompoundAssembler>(), std::back_inserter(compoundAssemblers));
}

void ProductAskedHint::OnCustomerSelected(Ref<Customer> customer) {
    helpedCustomer = std::move(customer);
    showingHint = false;
    // Selecting a customer counts as activity, so the delay starts over.
    lastTimePlayerWasActive = LevelScheduler::LevelTime();
    HideIfCurrent();
}

void ProductAskedHint::OnCustomerDeselected(Ref<Customer> /*customer*/) {
    helpedCustomer = nullptr;
}

void ProductAskedHint::OnMoodDecreased(Ref<Customer> customer) {
    // Only the customer being helped matters here; another customer's mood running out changes
    // nothing.
    if (customer && customer->mood && customer->mood->IsDead() && customer == helpedCustomer) {
        helpedCustomer = nullptr;
        HideIfCurrent();
    }
}

void ProductAskedHint::OnButtonClicked(Ref<GameButton> button) {
    if (button && button == cachedButton) {
        HideIfCurrent();
        // With the target forgotten, a later Refresh that finds the same button sees a change and
        // starts the delay again.
        cachedButton = nullptr;
    }
}

void ProductAskedHint::OnWorkFinished(Ref<GameButton> button) {
    // Finished ingredient work can move a compound on to its next step, so the target is worked
    // out again. This applies only once ComputeTarget has filled the ingredient list.
    if (button.As<IngredientButton>() && !ingredientsForAskedProduct.empty()) {
        Refresh();
    }
}

// Rebuilds the list of waiting customers and then the target. The delay restarts only if the
// target differs from the previous one, so repeated refreshes with the same result do not postpone
// the hint.
void ProductAskedHint::Refresh() {
    customersAskingForProduct.clear();
    const Ref<Hero> hero = Hero::Instance();
    if (const Ref<CustomerSpawner> spawner = CustomerSpawner::Instance()) {
        // Walked from the back, so the last active customer heads the list and wins when moods are
        // equal in ComputeTarget.
        for (auto customer = spawner->activeCustomers.rbegin(); customer != spawner->activeCustomers.rend();
             ++customer) {
            // A customer at the hero's station while the hero's character is at work is already
            // being helped and needs no arrow.
            const bool beingServed = hero && hero->currentStation &&
                                     hero->currentStation == (*customer)->currentStation &&
                                     hero->GetCharacter()->work;
            if (*customer && (*customer)->IsInState<AskForServiceState>() && WantedProduct(*customer) &&
                !beingServed) {
                customersAskingForProduct.push_back(*customer);
            }
        }
    }
    if (customersAskingForProduct.empty()) {
        lastTimePlayerWasActive = 0;
        // Left empty so that the next target found counts as a change and gets a full delay of its
        // own.
        cachedButton = nullptr;
        HideIfCurrent();
        return;
    }
    const Ref<GameButton> previous = cachedButton;
    cachedButton = ComputeTarget();
    if (cachedButton != previous) {
        HideIfCurrent();
        lastTimePlayerWasActive = LevelScheduler::LevelTime();
    }
}

// Chooses the waiting customer with the lowest mood and looks for what to click for their product:
// a button that gives it directly, or else the next ingredient at an assembler that can make it.
// The list of waiting customers must not be empty, which Refresh checks before the call.
Ref<GameButton> ProductAskedHint::ComputeTarget() {
    Ref<Customer> chosen = customersAskingForProduct.front();
    for (const Ref<Customer>& customer : customersAskingForProduct) {
        // The comparison is strict, so the earlier of two equals stays: moods 3, 2, 2 choose the
        // second customer. A customer whose mood is missing or dead does not replace the current
        // choice.
        if (customer->mood && !customer->mood->IsDead() && chosen->mood &&
            customer->mood->GetCurrentMood() < chosen->mood->GetCurrentMood()) {
            chosen = customer;
        }
    }
    const Ref<Product> product = WantedProduct(chosen);
    const Ref<Hero> hero = Hero::Instance();
    // A product the hero already carries needs no button, so there is nothing to point at.
    if (!product || (hero && hero->GetInventory()->Contains(product))) {
        return {};
    }
    // Product buttons are tried before assemblers, and from the back, so the last one found wins
    // if several give the product.
    for (auto button = productButtons.rbegin(); button != productButtons.rend(); ++button) {
        if (*button && (*button)->loot && (*button)->loot->product == product) {
            return *button;
        }
    }
    for (auto assembler = compoundAssemblers.rbegin(); assembler != compoundAssemblers.rend(); ++assembler) {
        if (*assembler && (*assembler)->CanLoot(product)) {
            ingredientsForAskedProduct = (*assembler)->GetRequiredIngredientButtonsToLoot(product);
            const std::shared_ptr<PredictedCompound> predicted = (*assembler)->GetFirstPredictedCompound();
            // The predicted step is an index into the required ingredients: step 1 of three points
            // at the second. With no prediction the first ingredient is meant, and a step past the
            // end gives no target.
            const size_t step = predicted ? static_cast<size_t>(predicted->predictionStep) : 0;
            return step < ingredientsForAskedProduct.size()
                       ? Ref<GameButton>(ingredientsForAskedProduct[step])
                       : nullptr;
        }
    }
    return {};
}

// Activity at 12000 with a delay of 4000 gives 16000; a new selection or a changed target moves
// the moment on.
int ProductAskedHint::showHintAtLevelTime() const {
    return lastTimePlayerWasActive + Parameters().productAskedHintAppearanceDelay;
}

std::string ProductAskedHint::GetStatusString() const {
    return Format("Cached button = {} -- Customers asking ={}",
                  cachedButton ? cachedButton->Owner()->Name() : "none", customersAskingForProduct.size());
}

void TutorialHint::Init(EventHolder& events) {
    events.tutorialHintRequested.AddListener({this, &TutorialHint::OnHintRequested});
    events.tutorialHintCloseRequest.AddListener({this, &TutorialHint::OnClose});
    // Skipping a cinematic closes the hint just as a close request does, so the arrow is not left
    // on its button.
    events.cinematicSkipped.AddListener({this, &TutorialHint::OnClose});
}

void TutorialHint::OnClose() {
    // Forgotten before the arrow is withdrawn, so the hint holds no button by the time the manager
    // is asked to hide it.
    currentButton = nullptr;
    HideIfCurrent();
}
