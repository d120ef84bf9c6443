#pragma once

#include "framework/core/prelude.h"

/// A kind of minigame. It also holds the outcome of its last run, for those who hear of that run.
class MiniGame : public Asset {
public:
    int FinalScore() const { return finalScore; }
    void SetFinalScore(int hearts) { finalScore = hearts; }
    int ChallengeScore() const { return challengeScore; }
    void SetChallengeScore(int hearts) { challengeScore = hearts; }

    bool isChallenge = false;

private:
    int finalScore = 0;      ///< Hearts of the last run.
    int challengeScore = 0;  ///< Hearts of the last challenge run.
};
