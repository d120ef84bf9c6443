#pragma once

#include "game/floor/mood/customer_mood.h"

class CustomerMoodUI;

/// The hearts of a figure in a scripted lesson: they never drain, and a cinematic gains and pays them out.
class TutorialMood : public CustomerMood {
public:
    static void Describe(Type<TutorialMood>& type);

    /// One more full heart, up to the most it holds; nothing is announced.
    void IncreaseMood();
    /// Flies its hearts to the score one by one.
    void Checkout();

    /// The row of hearts that this mood fills; empty if its figure has none.
    const Ref<CustomerMoodUI>& MoodUI() const { return moodUI; }

protected:
    void OnEnable() override;

private:
    Routine PayOut();
    void WireMoodUI();

    int tutorialMaxHearts = 0;
    int startHearts = 0;
    Ref<CustomerMoodUI> moodUI;
};
