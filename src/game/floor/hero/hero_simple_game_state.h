#pragma once

#include "game/floor/hero/work_state.h"

/// Keeps the hero at a station for as long as a gesture game lasts, in the pose of the gesture's progress.
class HeroSimpleGameState : public WorkState<Station> {
public:
    /// Until a gesture game ends, or the station's customer has left or wants to pay.
    class EndOfGameYieldInstruction : public WaitCondition {
    public:
        explicit EndOfGameYieldInstruction(Ref<Station> station);
        ~EndOfGameYieldInstruction() override;

        bool keepWaiting() override;

    private:
        void OnGameFinished() { _keepWaiting = false; }

        Ref<Station> station;
        bool _keepWaiting = true;
    };

    void begin() override;
    void end() override;

protected:
    Routine WaitForEndOfWork() override;

private:
    void OnGestureProgress(const Ref<BaseGesture>& gesture);
    void OnGameStarted() { gameIsRunning = true; }
    void OnGameFinished() { gameIsRunning = false; }

    /// The first gesture's clip, which stays for the whole game.
    std::optional<TimedAnimation> gestureAnimation;
    bool gameIsRunning = false;
};
