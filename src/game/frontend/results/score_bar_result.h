#pragma once

#include "game/frontend/results/score_bar_fill.h"

namespace engine {
class ParticleEmitter;
}
class EndOfShiftCamera;

/// The result screen's bar, which also counts up the reward for each new star.
class ScoreBar_Result : public ScoreBar_Fill {
public:
    static void Describe(Type<ScoreBar_Result>& type);

    /// Call it before the reward is paid.
    void InitWithLevel(Ref<Level> level) override;
    void SetPreviousBestStars(int value) { previousBestStars = value; }
    /// The stars that the shift won, as the result counts them: exactly these light, and each new one pays.
    void SetWonStars(int count) { wonStars = count; }

    Ref<EndOfShiftCamera> endOfShiftCamera;  ///< Told when the fill ends.

protected:
    void OnAnimationFinished() override;
    void TriggerStar(int i) override;
    void ActivateStar(int i) override;

private:
    /// Counts up the reward of a star that it has not paid before.
    void PayStar(int i);
    void ShowReward();

    Ref<ParticleEmitter> moneyUnlockVFX;
    Ref<Label> coinsReceivedText;
    int totalCoinsDisplayValue = 0;
    int totalDiamondDisplayValue = 0;
    int wonStars = 0;
};
