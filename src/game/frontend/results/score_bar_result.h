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
    /// The most stars that an earlier play of this day saved.
    void SetPreviousBestStars(int value) { previousBestStars = value; }
    /// The stars that the shift won, as the result counts them: exactly these light.
    void SetWonStars(int count) { wonStars = count; }
    /// The stars from `before` up to `now` are paid by this shift: each counts up its reward as the fill
    /// passes it, lit or not, or at the end for one won below its points.
    void SetPaidStars(int before, int now);

    Ref<EndOfShiftCamera> endOfShiftCamera;  ///< Told when the fill ends.

protected:
    void OnAnimationFinished() override;
    void TriggerStar(int i) override;
    void ActivateStar(int i) override;

private:
    /// Counts up the reward of a star that this shift pays, once.
    void PayStar(int i);
    void ShowReward();

    Ref<ParticleEmitter> moneyUnlockVFX;
    Ref<Label> coinsReceivedText;
    int totalCoinsDisplayValue = 0;
    int totalDiamondDisplayValue = 0;
    int wonStars = 0;
    int paidStarsBefore = 0;  ///< Stars below this one were paid by an earlier play.
    int paidStars = 0;
    std::vector<bool> counted;  ///< Of each star, whether its reward has been counted up.
};
