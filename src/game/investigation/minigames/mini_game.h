#pragma once

#include "game/floor/services/result_game.h"

/// A kind of minigame. It also holds the outcome of its last run, for those who hear of that run.
class MiniGame : public ResultGame {
public:
    int GetMaxMoodGain() const override;

    int FinalScore() const { return finalScore; }
    void SetFinalScore(int hearts) { finalScore = hearts; }
    int ChallengeScore() const { return challengeScore; }
    void SetChallengeScore(int hearts) { challengeScore = hearts; }

    bool isChallenge = false;

private:
    int finalScore = 0;      ///< Hearts of the last run.
    int challengeScore = 0;  ///< Hearts of the last challenge run.
};
