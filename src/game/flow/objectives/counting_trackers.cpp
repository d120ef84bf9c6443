/*
 * Trackers that turn game events into counts for an objective. Each `InitInternal` resets the
 * count and registers one or more listeners; a handler filters the event and passes what is left
 * to `Count`, except for the star tracker, which ends the objective directly. Two trackers also
 * keep deadlines in level time: one takes counts back when they expire, the other counts only what
 * is used in time.
 */
#include "game/flow/objectives/counting_trackers.h"

#include "engine/data/describe.h"
#include "framework/core/events/game_event_system.h"
#include "game/floor/buttons/item_button.h"
#include "game/floor/customers/customer.h"
#include "game/floor/mood/customer_mood.h"
#include "game/floor/services/service.h"
#include "game/floor/services/service_result.h"
#include "game/floor/stations/station.h"
#include "game/floor/stations/station_parameters.h"
#include "game/floor/tray/inventory.h"
#include "game/flow/levels/customer_level.h"
#include "game/flow/scheduling/level_scheduler.h"
#include "game/investigation/minigames/mini_game.h"

namespace {

template <class T>
bool Holds(const std::vector<T>& list, const T& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// An empty list sets no restriction, so a filter left unfilled accepts everything.
template <class T>
bool Allows(const std::vector<T>& list, const T& item) {
    return list.empty() || Holds(list, item);
}

// Gives null for a customer without an order, which callers have to allow for.
Ref<Service> CurrentService(const Ref<Customer>& customer) {
    const auto order = customer->currentOrder();
    return order ? order->service : nullptr;
}

}  // namespace

void ComboServiceTracker::Describe(Type<ComboServiceTracker>& type) {
    type.Field("stations", &ComboServiceTracker::stations);
}
REGISTER_TYPE(ComboServiceTracker);

void ComboServiceTracker::InitInternal() {
    count = 0;
    GameEventSystem::Events().productServed.AddListener({this, &ComboServiceTracker::OnProductServed}, this);
}

// The first service of a chain does not count, only those from a combo of 2 up. When stations are
// listed, a customer who is at none matches none of them.
void ComboServiceTracker::OnProductServed(const IntAndCustomer& served) {
    const auto isThere = [&](const Ref<StationParameters>& kind) {
        const Ref<Station> station = served.customer->currentStation;
        return station && StationParameters::AreEqual(station->parameters, kind);
    };
    if (served.serviceChainCombo > 1 && (stations.empty() || std::ranges::any_of(stations, isThere))) {
        Count(1);
    }
}

REGISTER_TYPE(GoldHeartsTracker);

void GoldHeartsTracker::InitInternal() {
    count = 0;
    GameEventSystem::Events().customerCheckout.AddListener({this, &GoldHeartsTracker::OnCustomerCheckout},
                                                           this);
}

// The mood is judged at checkout, so a customer who was golden earlier but no longer is does not
// count.
void GoldHeartsTracker::OnCustomerCheckout(const Ref<Customer>& customer) {
    if (customer->mood->IsGolden()) {
        Count(1);
    }
}

void LotOfServicesTracker::Describe(Type<LotOfServicesTracker>& type) {
    type.Field("servicesToPerform", &LotOfServicesTracker::servicesToPerform);
    type.Field("duration", &LotOfServicesTracker::duration);
}
REGISTER_TYPE(LotOfServicesTracker);

void LotOfServicesTracker::InitInternal() {
    count = 0;
    // Deadlines from an earlier run would otherwise take counts away from the new one.
    deathTimes.clear();
    GameEventSystem::Events().customerFinishedWork.AddListener(
        {this, &LotOfServicesTracker::OnCustomerFinishedWork}, this);
    // The routine runs on the owner, and the handle is kept so that `ShutDown` can stop it.
    expiring = owner->StartRoutine(ExpireServices());
}

void LotOfServicesTracker::ShutDown() {
    CountingDataObjectiveTracker::ShutDown();
    // The expiry loop has no end of its own and would go on taking counts back after the tracker
    // has shut down.
    expiring.Stop();
}

void LotOfServicesTracker::OnCustomerFinishedWork(const Ref<Customer>& customer) {
    const Ref<Service> service = CurrentService(customer);
    if (service && !service->IsAutomatic && Allows(servicesToPerform, service)) {
        // Each counted service leaves exactly one deadline, so each expiry takes back exactly one
        // count.
        deathTimes.push_back(LevelScheduler::LevelTime() + duration);
        Count(1);
    }
}

// Checks the deadlines once a frame, so the count is the number of services within the last
// `duration`. With a duration of 10, a service finished at level time 100 gets the deadline 110,
// still counts at 110 and is taken back at 111.
Routine LotOfServicesTracker::ExpireServices() {
    for (;;) {
        size_t expired =
            std::erase_if(deathTimes, [](int time) { return time < LevelScheduler::LevelTime(); });
        for (; expired > 0; --expired) {
            Count(-1);
        }
        co_await NextFrame();
    }
}

void MinigameHeartsTracker::Describe(Type<MinigameHeartsTracker>& type) {
    type.Field("minigames", &MinigameHeartsTracker::minigames);
}
REGISTER_TYPE(MinigameHeartsTracker);

void MinigameHeartsTracker::InitInternal() {
    count = 0;
    GameEventSystem::Events().miniGameFinished.AddListener({this, &MinigameHeartsTracker::OnMiniGameFinished},
                                                           this);
}

void MinigameHeartsTracker::OnMiniGameFinished(const Ref<MiniGame>& minigame) {
    // Uses `Holds`, not `Allows`, so only listed minigames count and an empty list matches none.
    // The count grows by the score, not by one per game, and a score of zero is not reported.
    if (Holds(minigames, minigame) && minigame->FinalScore() != 0) {
        Count(minigame->FinalScore());
    }
}

void PrepareAProductTracker::Describe(Type<PrepareAProductTracker>& type) {
    type.Field("products", &PrepareAProductTracker::products);
}
REGISTER_TYPE(PrepareAProductTracker);

void PrepareAProductTracker::InitInternal() {
    count = 0;
    GameEventSystem::Events().productAddedToInventory.AddListener(
        {this, &PrepareAProductTracker::OnProductAdded}, this);
}

void PrepareAProductTracker::OnProductAdded(const std::shared_ptr<InventorySlot>& slot) {
    if (Allows(products, slot->product())) {
        Count(1);
    }
}

void QuickServiceTracker::Describe(Type<QuickServiceTracker>& type) {
    type.Field("services", &QuickServiceTracker::services);
    type.Field("stations", &QuickServiceTracker::stations);
}
REGISTER_TYPE(QuickServiceTracker);

void QuickServiceTracker::InitInternal() {
    count = 0;
    GameEventSystem::Events().quickService.AddListener({this, &QuickServiceTracker::OnQuickService}, this);
}

// The order must pass both filters, and an event for a customer without an order is ignored.
void QuickServiceTracker::OnQuickService(const Ref<Customer>& customer) {
    const auto order = customer->currentOrder();
    if (order && Allows(services, order->service) && Allows(stations, order->station)) {
        Count(1);
    }
}

void QuickUseTracker::Describe(Type<QuickUseTracker>& type) {
    type.Field("productList", &QuickUseTracker::productList);
    type.Field("delay", &QuickUseTracker::delay);
}
REGISTER_TYPE(QuickUseTracker);

void QuickUseTracker::InitInternal() {
    count = 0;
    // Products added before a restart must not count as quick uses afterwards.
    uses.clear();
    const auto events = GameEventSystem::Context(this);
    events->productAddedToInventory.AddListener({this, &QuickUseTracker::OnProductAdded});
    events->productServed.AddListener({this, &QuickUseTracker::OnProductServed});
}

void QuickUseTracker::OnProductAdded(const std::shared_ptr<InventorySlot>& slot) {
    if (Allows(productList, slot->product())) {
        // Each added product opens its own time window, so two of the same kind can be used
        // quickly twice.
        uses.push_back({slot->product(), LevelScheduler::LevelTime() + delay});
        RemoveExpiredUses();
    }
}

void QuickUseTracker::OnProductServed(const IntAndCustomer& served) {
    // Null both for a customer without a service and for a service that is no product request.
    const auto request = CurrentService(served.customer).As<ProductRequest>();
    if (!request) {
        return;
    }
    // Late entries have to go before the search, or a product served after its deadline would
    // still count.
    RemoveExpiredUses();
    // Searches from the back, so the most recently added unit of the product is used up first.
    const auto use = std::find_if(uses.rbegin(), uses.rend(),
                                  [&](const Use& each) { return each.product == request->product; });
    if (use != uses.rend()) {
        // `base()` of a reverse iterator points one element further on, hence the step back: for a
        // match at index 1 it points to index 2. Erasing the entry keeps one added product from
        // counting for two servings.
        uses.erase(std::prev(use.base()));
        Count(1);
    }
}

// The deadline itself is still in time; an entry goes only when the level time has passed it.
void QuickUseTracker::RemoveExpiredUses() {
    std::erase_if(uses, [](const Use& use) { return use.useBefore < LevelScheduler::LevelTime(); });
}

REGISTER_TYPE(ReachXStarsTracker);

void ReachXStarsTracker::InitInternal() {
    count = 0;
    GameEventSystem::Events().scoreChanged.AddListener({this, &ReachXStarsTracker::OnScoreChanged}, this);
}

// Walks the stars from the first and stops at one the score does not reach. With star scores of
// 100, 250 and 400 and a `maxCount` of 2, a score of 300 gets to index 1, which is `maxCount - 1`,
// and ends the objective with success.
void ReachXStarsTracker::OnScoreChanged(int newScore) {
    const auto level = LevelScheduler::CurrentLevel().As<CustomerLevel>();
    for (int index = 0; index < level->GetStarsCount() && level->GetStarsScore(index) <= newScore; ++index) {
        if (index == maxCount - 1) {
            End(true);
        }
    }
}

void RefillTracker::Describe(Type<RefillTracker>& type) {
    type.Field("buttonNames", &RefillTracker::buttonNames);
}
REGISTER_TYPE(RefillTracker);

void RefillTracker::InitInternal() {
    count = 0;
    GameEventSystem::Events().restock.AddListener({this, &RefillTracker::OnRestock}, this);
}

void RefillTracker::OnRestock(const std::shared_ptr<Restock>& restock) {
    int units = 0;
    for (const Ref<ItemButton>& button : restock->itemButtons) {
        if (buttonNames.empty()) {
            units += restock->quantity;
        } else if (Holds(buttonNames, button->Name())) {
            // Counts only what fits on the button: a restock of 5 on a button holding 6 of 8 adds
            // 2.
            units += std::min(restock->quantity, button->maxQuantity - button->CurrentQuantity());
        }
    }
    // A restock that matched no button, or found the matching ones full, is not reported as
    // progress.
    if (units > 0) {
        Count(units);
    }
}
