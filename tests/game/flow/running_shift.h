#pragma once

#include "game/flow/steps/level_steps_container.h"
#include "support/scored_shift.h"

/// A level of 100 s whose steps can be run.
class RunningShift : public ScoredShift {
protected:
    /// `steps` is a JSON list of class names.
    void Play(std::string_view steps = R"(["StartShiftLevelStep", "WaitForEver"])") {
        WriteContent("DaySteps.asset.json",
                     Format(R"({{"$class": "LevelStepsContainer", "levelsSteps": {}}})", steps));
        level->levelSteps = Assets::Load<LevelStepsContainer>("DaySteps");
        events.levelReady.Invoke(level);
        RunFrames();
    }

    static void RunToLevelTime(int time) {
        for (int frames = 0; LevelScheduler::LevelTime() < time && frames < time; ++frames) {
            RunFrames();
        }
    }

    /// The level time, in whole seconds, of each raise from now on.
    const std::vector<int>& SecondsOf(CoreEventBase& event) {
        std::vector<int>& seconds = moments.emplace_back();
        event.Observe([&seconds] { seconds.push_back(LevelScheduler::LevelTime() / 1000); });
        return seconds;
    }

private:
    std::deque<std::vector<int>> moments;
};
