/*
 * Lets the customers of a level in one by one and then works out the bonus for time left over. Run
 * walks the orders through WaitForNextClient, sending each to the spawner or to the persistent
 * customers by event. If the level allows early calls, it then waits for the floor to empty and
 * hands over to GiveBonus, which pays in a series of messages.
 */
#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "framework/core/events/game_event_system.h"
#include "game/floor/customers/customer_parameters.h"
#include "game/floor/customers/customer_spawner.h"
#include "game/floor/customers/persistent_customer.h"
#include "game/flow/levels/customer_level.h"
#include "game/flow/scheduling/level_scheduler.h"
#include "game/flow/scheduling/wait_for_next_client.h"
#include "game/flow/steps/level_steps.h"
#include "game/guidance/feedback/vfx_manager.h"
#include "game/guidance/feedback/vfx_ui.h"

REGISTER_TYPE(ServeCustomersLevelStep);

namespace {

constexpr float kSecondsBeforeBonus = 2;

// Does nothing if there is no effect text or it has no Animator.
void AnimateBonusText(const TimeBonus& bonus, bool animated) {
    if (const Ref<Animator> animator =
            bonus.FeedbackVfxText ? bonus.FeedbackVfxText->Find<Animator>() : nullptr) {
        animator->SetEnabled(animated);
    }
}

}  // namespace

bool ServeCustomersLevelStep::AnyRemainingClients() {
    return CustomerSpawner::ActiveClients() || PersistentCustomerManager::ActiveClients();
}

Routine ServeCustomersLevelStep::Run(Ref<LevelScheduler>, Ref<Level> level) {
    customerLevel = level.As<CustomerLevel>();
    if (!customerLevel) {
        co_return;
    }
    EventHolder& events = GameEventSystem::Events();
    nextClient = std::make_shared<WaitForNextClient>();
    // Switching makes the order the awaited one, so the wait inside the loop is for this order's
    // time. Null after the last order ends the loop.
    while (const std::shared_ptr<CustomerParameters> order = nextClient->SwitchToNextClient()) {
        co_await *nextClient;
        (order->IsPersistant() ? events.findPersistentCustomer : events.spawnCustomer).Invoke(order);
    }
    // Without early calls no time can be gained, so the step just lasts out the level's duration
    // and pays no bonus.
    if (!customerLevel->CanCallNextCustomer()) {
        co_await WaitForLevelTime(customerLevel->GetDuration());
        co_return;
    }
    events.lastCustomerSpawned.Invoke();
    co_await Until([] { return !AnyRemainingClients(); });
    co_await Seconds(kSecondsBeforeBonus);
    co_await TimeBonus::GiveBonus();
}

Routine TimeBonus::GiveBonus() {
    const auto level = LevelScheduler::CurrentLevel().As<CustomerLevel>();
    TimeBonus bonus{.levelDuration = level->GetDuration(),
                    .levelTime = LevelScheduler::LevelTime(),
                    .timeChunkForBonus = level->TimeChunkForBonus()};
    const int timeLeft = bonus.levelDuration - bonus.levelTime;
    // Only whole chunks count, and a chunk of 0 means no bonus. With a duration of 120, a time of
    // 95 and chunks of 10, 25 is left, which makes 2 chunks. A level that ran over gives a
    // negative number and leaves below.
    const int chunks = bonus.timeChunkForBonus == 0 ? 0 : timeLeft / bonus.timeChunkForBonus;
    if (chunks < 1) {
        co_return;
    }
    if (const Ref<VFXManager> effects = VFXManager::Instance()) {
        bonus.FeedbackVfxText = effects->OnShowTimeBonusStarted(bonus);
    }
    AnimateBonusText(bonus, false);
    bonus.displayDuration = static_cast<float>(level->TimeBonusMessageDisplayPeriod()) / 1000;
    // Without a display time, one message carries the whole sum. For 2 chunks at 50 points that is
    // 1 message of 100, otherwise 2 messages of 50.
    bonus.messageCount = bonus.displayDuration > 0 ? chunks : 1;
    bonus.pointsPerMessage = level->BonusForEachTimeChunk() * chunks / bonus.messageCount;
    for (; bonus.messageIndex < bonus.messageCount; ++bonus.messageIndex) {
        // Raised before the event, so listeners see a total that includes the current message: 50,
        // then 100.
        bonus.totalGivenBonus += bonus.pointsPerMessage;
        GameEventSystem::Events().giveTimeBonus.Invoke(bonus);
        co_await Seconds(bonus.displayDuration);
    }
    AnimateBonusText(bonus, true);
}
