/*
 * Settles how a shift with customers, or a challenge, is timed, ended and scored. The isChallenge
 * flag decides which total the stars go to, which event closes the play and whether there is an
 * event to wait for. The time bonus and last client settings may defer to the game parameters.
 * Customers and their constraint come from a LevelCustomerList that is looked up on demand and
 * then remembered.
 */
#include "game/flow/levels/customer_level.h"

#include "engine/data/describe.h"
#include "framework/core/events/wait_for_event.h"
#include "framework/services/localization/localization.h"
#include "game/floor/score/score_system.h"
#include "game/floor/tray/inventory.h"
#include "game/flow/levels/level_customer_list.h"
#include "game/flow/levels/levels_manifest.h"
#include "game/flow/parameters/game_difficulty.h"
#include "game/flow/parameters/game_parameters.h"
#include "game/flow/steps/level_steps_container.h"

namespace {

/// -1 stands for the value of the game parameters.
int OwnOrShared(int own, int GameParameters::* shared) {
    // Only -1 defers, so a level can set 0 as a value of its own. Without a game parameters asset
    // the -1 itself is returned, and callers must expect it.
    return own == -1 && GameParameters::HasAsset() ? (*GameParameters::Instance()).*shared : own;
}

}  // namespace

namespace {

/// Each has a place in the objectives' row.
constexpr int kMostObjectives = 10;

}  // namespace

void CustomerLevel::Describe(Type<CustomerLevel>& type) {
    type.Field("starsBlockedByObjectives", &CustomerLevel::starsBlockedByObjectives);
    type.Field("freezeCustomersMood", &CustomerLevel::freezeCustomersMood);
    type.Field("freezeCustomersMoodExpression", &CustomerLevel::freezeCustomersMoodExpression);
    type.Field("numberOfObjectives", &CustomerLevel::numberOfObjectives)
        .Annotate(CountBound{.most = kMostObjectives});
    type.Field("objectiveDescription", &CustomerLevel::objectiveDescription)
        .Annotate(LocalizedTextAttribute{});
    type.Field("isChallenge", &CustomerLevel::isChallenge);
    type.Field("hideTray", &CustomerLevel::hideTray);
    type.Field("traySize", &CustomerLevel::traySize).Annotate(CountBound{.most = Inventory::capacity});
    type.Field("showShop", &CustomerLevel::showShop);
    type.Field("canCallNextCustomer", &CustomerLevel::canCallNextCustomer);
    type.Field("cantCallIfCustomerCountIsGreater", &CustomerLevel::cantCallIfCustomerCountIsGreater);
    type.Field("timeChunkForBonus", &CustomerLevel::timeChunkForBonus);
    type.Field("timeBonusMessageDisplayPeriod", &CustomerLevel::timeBonusMessageDisplayPeriod);
    type.Field("bonusForEachTimeChunk", &CustomerLevel::bonusForEachTimeChunk);
    type.Field("lastClientMessageDelay", &CustomerLevel::lastClientMessageDelay);
    type.Field("_starScore", &CustomerLevel::_starScore);
    type.Field("overrideBarMaxScore", &CustomerLevel::overrideBarMaxScore);
    type.Field("barMaxScoreOverrideValue", &CustomerLevel::barMaxScoreOverrideValue);
    type.Field("serviceDuration", &CustomerLevel::serviceDuration);
}
REGISTER_TYPE(CustomerLevel);

void CustomerLevel::ChangeResult(const LevelResult& result, int& totalStars, int& totalDiamond) const {
    // Two stars in a challenge add 2 diamonds and no stars. In an ordinary shift, two stars with
    // the objective completed add 2 stars and 1 diamond.
    if (isChallenge) {
        totalDiamond += result.starsReached;
    } else {
        totalStars += result.starsReached;
        totalDiamond += result.objectiveCompleted ? 1 : 0;
    }
}

void CustomerLevel::Finish() {
    // Asked for before the world map starts to load, so that the loading screen can cover the
    // change.
    GameEventSystem::Events().requestOpenLoadingScreenImmediate.Invoke();
    LevelsManifest::LoadWorldMap();
}

int CustomerLevel::GetDuration() const {
    // The product is cut toward zero: 300000 ms at a multiplier of 1.5 gives 450000. A float holds
    // whole numbers exactly up to 16777216, so durations up to about 4.6 hours lose nothing in the
    // conversion.
    return TruncateToInt(static_cast<float>(serviceDuration) *
                         GameDifficulty::Current()->levelsDurationMultiplier);
}

std::shared_ptr<EventWait> CustomerLevel::GetWaitForLevelEnd(EventHolder& events) {
    // Each call for a challenge makes a new wait on the event that
    // ChallengeBase::SendFinishedEvent raises.
    return isChallenge ? std::make_shared<WaitForEvent<>>(events.challengeFinished, this) : nullptr;
}

void CustomerLevel::NewLevel() {
    // Level demands an override; a call counts as a programming error and is not silently ignored.
    throw std::logic_error("NewLevel is not implemented for a CustomerLevel");
}

GameEvent<>* CustomerLevel::GetEndOfGamePlayEvent() const {
    EventHolder& events = GameEventSystem::Events();
    // The event belongs to the EventHolder, so the caller must not delete it. For a challenge it
    // is the one GetWaitForLevelEnd waits on.
    return isChallenge ? &events.challengeFinished : &events.levelFinished;
}

std::vector<const TypeInfo*> CustomerLevel::GetDefaultLevelSteps() const {
    return LevelStepsContainer::DefaultStepsForLevelWithCustomers();
}

const std::vector<std::shared_ptr<CustomerParameters>>& CustomerLevel::CustomerOrderList() const {
    // A static empty list gives the function something to refer to when there is no holder.
    // Otherwise the reference points into the holder and lasts only as long as it does.
    static const std::vector<std::shared_ptr<CustomerParameters>> kNobody;
    const Ref<LevelCustomerList> holder = CustomerListHolder();
    return holder ? holder->customerList : kNobody;
}

Ref<LevelCustomerList> CustomerLevel::CustomerListHolder() const {
    // The search is repeated at each call until it finds a list, so asking before the scenes are
    // loaded does no lasting harm.
    if (!_customerListHolder) {
        _customerListHolder = FindOfType<LevelCustomerList>();
    }
    return _customerListHolder;
}

Ref<CustomerConstraint> CustomerLevel::GetLevelConstraints() const {
    const Ref<LevelCustomerList> holder = CustomerListHolder();
    // Null means either no holder or a holder without a constraint.
    return holder ? holder->levelConstraint : nullptr;
}

int CustomerLevel::TimeChunkForBonus() const {
    return OwnOrShared(timeChunkForBonus, &GameParameters::timeChunkForBonus);
}

int CustomerLevel::TimeBonusMessageDisplayPeriod() const {
    return OwnOrShared(timeBonusMessageDisplayPeriod, &GameParameters::timeBonusMessageDisplayPeriod);
}

int CustomerLevel::BonusForEachTimeChunk() const {
    return OwnOrShared(bonusForEachTimeChunk, &GameParameters::bonusForEachTimeChunk);
}

int CustomerLevel::LastClientMessageDelay() const {
    return OwnOrShared(lastClientMessageDelay, &GameParameters::lastClientMessageDelay);
}

int CustomerLevel::GetMaxBarScore() const {
    if (overrideBarMaxScore) {
        return barMaxScoreOverrideValue;
    }
    // The star scores ascend, so the last is the highest: with 100, 200, 300 and an extra of 50,
    // the full bar stands for 350. At least one star score is needed, since an empty list asks for
    // index -1 and at() throws.
    return GetStarsScore(GetStarsCount() - 1) + GameParameters::Instance()->extraScoreForFullBar;
}
