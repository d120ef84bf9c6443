#pragma once

#include "game/frontend/results/score_bar_fill.h"

namespace engine {
class Animator;
}
class BaseObjective;

/// The score bar of a running shift, which flashes at every gain.
class ScoreBar_InGame : public ScoreBar_Fill {
public:
    static void Describe(Type<ScoreBar_InGame>& type);

    void InitWithLevel(Ref<Level> level) override;
    void FillScoreBarImage(float fill) override;
    virtual void AnimateForScore(int score);
    void AnimateMouseFound();
    /// Shows at once, and without announcing them again, the score and the stars that a shift under way has.
    virtual void ResumeAt(int score);

protected:
    void TriggerStar(int i) override { ActivateStar(i); }

private:
    Routine Glow();

    float maxAdditiveAlpha = 0;
    float additiveAlphaDecreaseSpeed = 1;  ///< A second.
    float glowAlphaDecreaseSpeed = 1;      ///< A second.
    Ref<Animator> mouseUnlockedAnimator;
    Ref<Image> glowImage;
    Ref<Image> additiveScoreImage;
    Color additiveColor = Color::Clear();
    Color glowColor = Color::Clear();
};

/// Drawn with the shift's bar. It fills without stars, sounds or events.
class ScoreBar_SilentTwin : public ScoreBar_InGame {
protected:
    void TriggerStar(int /*i*/) override {}
};

/// A shift's bar that stops at a star until that star's objective is completed.
class ScoreBar_Milestone : public ScoreBar_InGame {
public:
    void AnimateForScore(int score) override;
    void ResumeAt(int score) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void TriggerStar(int i) override;

private:
    void ActivateFill();
    void OnObjectiveEnded(const Ref<BaseObjective>& objective);
    void ShowHeldScore(int score);
    /// Tells the star's marker, or the goal itself where the bar has none, that the star waits for its goal.
    void PrepareStar(int i);
    Routine LightStarsOfMetGoals();
    bool IsWonByAHigherStar(int i) const;

    int starID = 0;  ///< The star that waits.
};
