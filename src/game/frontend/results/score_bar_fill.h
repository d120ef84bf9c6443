#pragma once

#include "game/frontend/results/score_bar_ui.h"

/// A score bar that fills up over time, and lights its stars as it passes them.
class ScoreBar_Fill : public ScoreBar_UI {
public:
    static void Describe(Type<ScoreBar_Fill>& type);

    void InitWithLevel(Ref<Level> level) override;
    /// Goes on from where the bar stands. Several at once fill faster.
    Routine FillWithAnimation(int playerScore);
    /// Ends the fill under way at its next frame, with every star that it passes.
    void Hurry() { isHurried = true; }
    /// The end of the fill, in the canvas's own space.
    Vector2 BarPositionForCurrentFill(const Ref<RectTransform>& parentCanvas) const;

protected:
    virtual void OnAnimationFinished() {}
    /// The fill has reached that star's score.
    virtual void TriggerStar(int /*i*/) {}
    virtual void ActivateStar(int i);
    /// Whether the level keeps that star for an objective.
    bool IsKeptForObjective(int i) const;
    bool IsLit(int i) const { return i < std::ssize(lit) && lit[i]; }
    /// Lit without being announced.
    void MarkLit(int i);
    /// The end of the fill for a score, with no animation and no star triggered.
    void JumpToScore(int score);

    bool canContinueFill = false;

private:
    /// `end` is where the fill stops: the score, or the bar's maximum.
    void AdvanceFill(float playerScore, float end);
    void SpawnStarEffect(const ScoreBarStar& marker) const;

    float scoreFillDelay = 0.25f;    ///< Seconds.
    float scoreCurveEvaluation = 0;  ///< How far the fill has come.
    float scoreFillSpeed = 0;        ///< Bar lengths a second.
    float scoreFillDuration = 3;     ///< Seconds for the whole bar.
    bool isHurried = false;
    Ref<SceneObject> starUnlockVFX;
    std::vector<bool> lit;  ///< Of each star.
};
