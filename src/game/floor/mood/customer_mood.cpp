/*
 * Runs a customer's hearts as a state machine on the level clock: a heart stays full for one
 * duration, drains over another and is then lost, or the customer dies if no full heart remains.
 * UpdateMood drives the timed changes, while IncreaseMood and DecreaseMood change the count from
 * outside. Changes are announced through game events, and only Reset leads out of Golden or Dead.
 */
#include "game/floor/mood/customer_mood.h"

#include "engine/data/describe.h"
#include "framework/core/events/game_event_system.h"
#include "game/floor/customers/customer.h"
#include "game/flow/scheduling/level_scheduler.h"

REGISTER_TYPE(CustomerMood);
REGISTER_ENUM(CustomerMood::MoodSource, None, Station, Hero, MiniGame, Cheat);

void CustomerMood::InitWithHeartsAndCustomer(int initialHearts, int heartCount, const Ref<Customer>& owner) {
    customer = owner;
    maxHearts = std::max(heartCount, 1);
    // The current heart is counted apart, so 3 initial hearts give 2 full ones and a current one.
    // maxHearts must be set first, because SetFullHearts clamps to it.
    SetFullHearts(initialHearts - 1);
    currentHeart = 1;
    SetState(State::Frozen);
}

void CustomerMood::SetStateToBeforeMoodDropping(int beforeDuration, int droppingDuration) {
    beforeMoodDroppingDuration = beforeDuration;
    moodDroppingDuration = droppingDuration;
    elapsedTime = 0;
    SetState(State::BeforeMoodDropping);
}

void CustomerMood::SetState(State state) {
    if (IsFinal()) {
        return;
    }
    currentState = state;
    if (state == State::BeforeMoodDropping) {
        beforeMoodDroppingStartTime = LevelScheduler::LevelTime();
    } else if (state == State::MoodDropping) {
        moodDroppingStartTime = LevelScheduler::LevelTime();
    } else if (state != State::None) {
        // The two timed states keep the durations, as the same pair serves again after each lost
        // heart.
        beforeMoodDroppingDuration = moodDroppingDuration = -1;
    }
    if (state == State::Golden) {
        GameEventSystem::Events().customerBecomesGolden.Invoke(GetCustomer());
    }
}

void CustomerMood::UpdateMood(float) {
    if (currentState == State::MoodDropping) {
        Drain();
    } else if (currentState == State::BeforeMoodDropping &&
               LevelScheduler::LevelTime() - beforeMoodDroppingStartTime >= beforeMoodDroppingDuration) {
        SetState(State::MoodDropping);
    }
}

void CustomerMood::Drain() {
    elapsedTime = LevelScheduler::LevelTime() - moodDroppingStartTime;
    if (moodDroppingDuration > 0) {
        // With 10000 ms of draining and 2500 elapsed, the heart stands at 0.75.
        currentHeart =
            Clamp01(1 - static_cast<float>(elapsedTime) / static_cast<float>(moodDroppingDuration));
    }
    if (elapsedTime < moodDroppingDuration) {
        return;
    }
    if (_fullHearts <= 0) {
        currentHeart = 0;
        // Set before the event, so that listeners already see IsDead.
        SetState(State::Dead);
        GameEventSystem::Events().moodDecreased.Invoke(GetCustomer());
    } else {
        // Must come before the state change, since DecreaseMood does nothing outside MoodDropping.
        DecreaseMood(MoodSource::None, 1);
        SetState(State::BeforeMoodDropping);
    }
}

void CustomerMood::IncreaseMood(MoodSource source, int hearts) {
    if (hearts <= 0 || IsFinal()) {
        return;
    }
    moodChangeSource = source;
    if (_fullHearts < maxHearts) {
        GameEventSystem::Events().moodIncreased.Invoke(GetCustomer());
    }
    moodChangeSource = MoodSource::None;
    // Capping the gain keeps a huge number from overflowing the sum before it is clamped.
    SetFullHearts(_fullHearts + std::min(hearts, maxHearts));
    // A full row has no current heart. Of 5 hearts with 3 full, a gain of 1 leaves 4 full and a
    // fresh current one; a gain of 2 makes the mood golden.
    currentHeart = _fullHearts == maxHearts ? 0 : 1;
    if (_fullHearts == maxHearts) {
        SetState(State::Golden);
    }
}

void CustomerMood::DecreaseMood(MoodSource source, int hearts) {
    if (currentState != State::MoodDropping || hearts <= 0) {
        return;
    }
    SetFullHearts(_fullHearts - hearts);
    moodChangeSource = source;
    currentHeart = 1;
    GameEventSystem::Events().moodDecreased.Invoke(GetCustomer());
    moodChangeSource = MoodSource::None;
}

void CustomerMood::RefillCurrentHeart() {
    if (!IsFinal()) {
        currentHeart = 1;
    }
}

void CustomerMood::SetCurrentHeartValue(float value) {
    if (currentState == State::MoodDropping) {
        currentHeart = Clamp01(value);
    }
}

void CustomerMood::Reset() {
    customer = nullptr;
    currentState = State::None;
    elapsedTime = maxHearts = _fullHearts = 0;
    currentHeart = 0;
}

float CustomerMood::GetCurrentMood() const {
    return static_cast<float>(_fullHearts) + (_fullHearts == maxHearts ? 0 : currentHeart);
}

int CustomerMood::GetnumberOfFilledHearts() const {
    // A partly drained heart counts whole: 2 full ones and a current one at 0.4 give 3 here, but
    // 2.4 in GetCurrentMood.
    return _fullHearts + (currentHeart > 0 && _fullHearts < maxHearts ? 1 : 0);
}

int CustomerMood::ExtraHeartsCount() const {
    const Ref<Customer> owner = GetCustomer();
    return owner && owner->Parameters() ? owner->Parameters()->extraHeartsCount : 0;
}

Ref<Customer> CustomerMood::GetCustomer() const {
    return customer ? customer : Find<Customer>();
}

std::string CustomerMood::ToString() const {
    return IsDead() ? "Dead" : IsGolden() ? "Golden" : Format("{:.2f}/{}", GetCurrentMood(), maxHearts);
}
