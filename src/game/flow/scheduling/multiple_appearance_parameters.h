#pragma once

#include "game/flow/scheduling/wait_for_level_time.h"

class Level;

/// Spreads a number of appearances over what is left of the level. Times are milliseconds of level time.
class MultipleAppearanceParameters : public Tracked {
public:
    /// What becomes of the remaining appearances when an early call gains time.
    enum class RescheduleMethod { None, Scale, Translate };

    static void Describe(Type<MultipleAppearanceParameters>& type);

    /// The schedule's routine, which its owner starts on itself.
    Routine Tick();
    /// While paused, the pending appearance neither begins nor ends.
    void SetPause(bool pause) { waitForTime.pause = pause; }

    int Count() const { return appearanceCount; }
    /// These three are scaled by the difficulty.
    int Duration() const;
    int Delay() const;
    int RandomTimeShift() const;

    void ScheduleAppearanceTimes(int randomShift, std::vector<int>& times, const Level& level);
    /// Squeezes a schedule for the whole level into what is left of it.
    void SetStartTimeFromNow(std::vector<int>& times, const Level& level);
    void RescheduleTranslate(int timeGained);
    void RescheduleScale(int timeGained);

    int appearanceCount = 3;
    int _appearanceDuration = 1000;
    int _appearanceDelay = 0;
    int _appearanceRandomTimeShift = 5000;  ///< Half of it either way.
    RescheduleMethod rescheduleMethod = RescheduleMethod::None;
    bool manualTimes = false;  ///< Keeps `appearanceTimes`, if there is one for each appearance.
    std::vector<int> appearanceTimes;
    std::vector<int> inspectorAppearanceTimes;  ///< A designer's note.

    int currentLevelEndTime = 0;
    int currentAppearanceDuration = 0;
    int appearanceIndex = 0;
    int startTime = 0;
    bool started = false;
    CallbackList<> show;
    CallbackList<> hide;  ///< Without a listener here, appearances have no duration.

private:
    void ListenForGainedTime();

    PausableWaitForFlexibleLevelTime waitForTime;
};
