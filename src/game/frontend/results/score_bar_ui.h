#pragma once

#include "engine/animation/curve.h"
#include "game/floor/score/score_system.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
class CustomerLevel;
class ScoreBarStar;

/// Shows a score against a level's star thresholds. For a level without three of them it stays empty.
class ScoreBar_UI : public QXFComponent {
public:
    static void Describe(Type<ScoreBar_UI>& type);

    virtual void InitWithLevel(Ref<Level> level);
    /// `fill` is 0 to 1.
    virtual void FillScoreBarImage(float fill);
    Ref<RectTransform> FillRectTransform() const;
    void SanityCheck() override;

    int previousBestStars = 0;

protected:
    int StarCount() const;
    /// Empty where the bar has too few.
    Ref<ScoreBarStar> Marker(int index) const;
    void ShowScoreText(int score);
    float BackgroundWidth() const;

    Ref<Image> scoreImage;
    float currentScoreDisplayValue = 0;  ///< The score that the fill stands for.
    float numeralPlayerScoreValue = 0;   ///< The score that the text shows.
    Curve fillCurve;                     ///< Score to fill.
    Curve invertFillCurve;               ///< Fill to score.
    Ref<CustomerLevel> currentCustomerLevel;
    int scoreTextFloor = 0;  ///< The text shows no less, once the points have been shown.

private:
    void BuildCurves();
    void SetUpMarkers();

    Ref<RectTransform> scoreBGTransform;
    Ref<Label> scoreText;
    std::vector<Ref<ScoreBarStar>> stars;
    std::vector<Ref<ScoreBarStar>> diamonds;
    std::vector<float> fillForStar;  ///< At score 0, at each of three stars, and at the bar's maximum.
    std::vector<Ref<ScoreBarStar>> currentScoreBarStars;
};

/// The still bar of a level's saved result.
class ScoreBar_WorldMap : public ScoreBar_UI {
public:
    void SetForResult(const std::optional<ScoreSystem::LevelResult>& result);
};
