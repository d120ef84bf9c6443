#pragma once

#include "game/flow/objectives/base_objective.h"

/// The game of a challenge level: it starts with the shift, counts 3-2-1, plays while the shift lasts and
/// raises `challengeFinished` when it stops. In a level that is not a challenge it says so and never runs.
class ChallengeBase : public BaseObjective {
public:
    static void Describe(Type<ChallengeBase>& type);

    void StartObjective(const Ref<Level>& level) override;
    /// A challenge has no steps to show.
    int MaxCount() const override { return 0; }
    /// The challenge's own game. This one is over at once.
    virtual Routine Play(Ref<Level> level);
    void SendFinishedEvent();
    /// The level is over: the game stops at its next turn.
    void OnEnd() { isRunning = false; }
    bool IsRunning() const { return isRunning; }

    bool playCountDown = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

    bool isRunning = false;

private:
    static constexpr int kCountFrom = 3;
    static constexpr int kCountShownFor = 900;  ///< Milliseconds.

    Routine CountDownThenPlay(Ref<Level> level);
    Routine CountDown();
    void SayItIsNoChallenge(const Ref<Level>& level);
};
