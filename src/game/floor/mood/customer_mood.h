#pragma once

#include "framework/core/components/qxf_component.h"

class Customer;

/// A customer's hearts. While it waits, the current one stays full for a time and then drains, on the level
/// clock.
class CustomerMood : public QXFComponent {
public:
    /// `Golden` and `Dead` are final.
    enum class State { None, Frozen, BeforeMoodDropping, MoodDropping, Golden, Dead };
    enum class MoodSource { None, Station, Hero, MiniGame, Cheat };

    void InitWithHeartsAndCustomer(int initialHearts, int heartCount, const Ref<Customer>& owner);
    /// Milliseconds of level time.
    void SetStateToBeforeMoodDropping(int beforeDuration, int droppingDuration);
    void UpdateMood(float dt);
    /// `moodIncreased` is raised before the counts change.
    void IncreaseMood(MoodSource source, int hearts);
    void DecreaseMood(MoodSource source, int hearts);
    void RefillCurrentHeart();
    void FreezeMood() { SetState(State::Frozen); }
    void SetCurrentHeartValue(float value);
    void SetState(State state);
    void Reset();

    State GetState() const { return currentState; }
    int GetMaxHearts() const { return maxHearts; }
    /// Not counting the current one.
    int GetNumberOfFullHearts() const { return _fullHearts; }
    int fullHearts() const { return _fullHearts; }
    float GetCurrentHeart() const { return currentHeart; }
    float GetCurrentMood() const;
    int GetnumberOfFilledHearts() const;
    /// What it pays at the checkout.
    int GetTotalHearts() const { return IsGolden() ? maxHearts + 1 : GetnumberOfFilledHearts(); }
    int GetElapsedTime() const { return elapsedTime; }
    int GetMoodDroppingDuration() const { return moodDroppingDuration; }
    bool IsDead() const { return currentState == State::Dead; }
    bool IsGolden() const { return currentState == State::Golden; }
    int ExtraHeartsCount() const;
    Ref<Customer> GetCustomer() const;
    /// Of the change that is being announced.
    MoodSource MoodChangeSource() const { return moodChangeSource; }
    std::string ToString() const;

protected:
    void SetFullHearts(int count) { _fullHearts = Clamp(count, 0, maxHearts); }

private:
    bool IsFinal() const { return IsDead() || IsGolden(); }
    void Drain();

    State currentState = State::None;
    int maxHearts = 0;
    int _fullHearts = 0;
    float currentHeart = 0;
    // Milliseconds of level time; the durations are -1 while no timer runs.
    int beforeMoodDroppingDuration = -1;
    int moodDroppingDuration = -1;
    int beforeMoodDroppingStartTime = 0;
    int moodDroppingStartTime = 0;
    int elapsedTime = 0;
    Ref<Customer> customer;
    MoodSource moodChangeSource = MoodSource::None;
};
