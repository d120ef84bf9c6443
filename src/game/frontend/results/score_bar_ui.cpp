/*
 * Maps a score to a fill between 0 and 1 by a curve with one key per threshold, so the markers can
 * stand where the artwork wants them, whatever the level's scores. InitWithLevel has to come
 * first: it sets the level, empties the bar, builds the curve and its inverse, and chooses which
 * markers are in use. SetForResult then draws a saved result from that state in one step.
 */
#include "game/frontend/results/score_bar_ui.h"

#include "engine/data/describe.h"
#include "engine/render/sprite.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/flow/levels/customer_level.h"
#include "game/frontend/results/score_bar_star.h"

namespace {

constexpr int kStarsOnCurve = 3;
constexpr size_t kCurveKeys = kStarsOnCurve + 2;

void SetActive(const std::vector<Ref<ScoreBarStar>>& markers, bool active) {
    for (const Ref<ScoreBarStar>& marker : markers) {
        if (marker) {
            marker->Owner()->SetActive(active);
        }
    }
}

}  // namespace

void ScoreBar_UI::Describe(Type<ScoreBar_UI>& type) {
    type.Field("scoreImage", &ScoreBar_UI::scoreImage);
    type.Field("scoreBGTransform", &ScoreBar_UI::scoreBGTransform);
    type.Field("scoreText", &ScoreBar_UI::scoreText);
    type.Field("stars", &ScoreBar_UI::stars);
    type.Field("diamonds", &ScoreBar_UI::diamonds);
    type.Field("fillForStar", &ScoreBar_UI::fillForStar);
}
REGISTER_TYPE(ScoreBar_UI);
REGISTER_TYPE(ScoreBar_WorldMap);

void ScoreBar_UI::SanityCheck() {
    // BuildCurves reads all five entries by index, and `at` throws on a shorter list.
    if (fillForStar.size() != kCurveKeys || !std::ranges::is_sorted(fillForStar)) {
        LogError(DebugPath() + ": fillForStar needs five rising values");
    }
}

void ScoreBar_UI::InitWithLevel(Ref<Level> level) {
    currentCustomerLevel = level.As<CustomerLevel>();
    scoreTextFloor = 0;
    FillScoreBarImage(0);
    BuildCurves();
    if (currentCustomerLevel && !(stars.empty() && diamonds.empty())) {
        SetUpMarkers();
    }
}

void ScoreBar_UI::BuildCurves() {
    // Emptied before the early return, so that a bar reused for a level with too few stars does
    // not keep the previous level's curves.
    fillCurve = {};
    invertFillCurve = {};
    // StarCount is 0 without a customer level, so this test also guards the dereference below.
    if (StarCount() < kStarsOnCurve) {
        return;
    }
    const CustomerLevel& level = *currentCustomerLevel;
    const int scores[kCurveKeys] = {0, level.GetStarsScore(0), level.GetStarsScore(1), level.GetStarsScore(2),
                                    level.GetMaxBarScore()};
    for (size_t i = 0; i < kCurveKeys; ++i) {
        // With 0.3 as the first star's fill and 500 as its score, this adds the key 500 to 0.3,
        // and the inverse curve gets 0.3 to 500.
        fillCurve.AddKey(static_cast<float>(scores[i]), fillForStar.at(i));
        invertFillCurve.AddKey(fillForStar.at(i), static_cast<float>(scores[i]));
    }
}

void ScoreBar_UI::SetUpMarkers() {
    const bool isChallenge = currentCustomerLevel->IsChallenge();
    currentScoreBarStars = isChallenge ? diamonds : stars;
    // On a mismatch the chosen markers stay assigned but get no scores; Marker still checks its
    // index against their number.
    if (std::ssize(currentScoreBarStars) != StarCount()) {
        LogError(Format("Level has {} stars, bar has {} make your mind up ! ", StarCount(),
                        currentScoreBarStars.size()));
        return;
    }
    for (int i = 0; i < StarCount(); ++i) {
        if (const Ref<ScoreBarStar> marker = Marker(i)) {
            marker->SetScore(currentCustomerLevel->GetStarsScore(i));
        } else {
            LogError("You haven't set the stars in the ScoreBar component");
        }
    }
    if (isChallenge) {
        SetActive(stars, false);
        SetActive(diamonds, true);
    }
}

void ScoreBar_UI::FillScoreBarImage(float fill) {
    // A filled image takes the fraction itself, while a sliced one is resized: 0.25 over a
    // background 400 wide sets a width delta of 100 and keeps the height.
    if (scoreImage->fill != Image::Fill::None) {
        scoreImage->SetFillAmount(fill);
    } else if (scoreImage->IsSliced()) {
        const Ref<RectTransform> rect = FillRectTransform();
        rect->SetSizeDelta({BackgroundWidth() * fill, rect->SizeDelta().y});
    } else {
        LogInfo("Score image sprite type does not support filling. Set it to Filled or Sliced.");
    }
}

Ref<RectTransform> ScoreBar_UI::FillRectTransform() const {
    return scoreImage->GetRect();
}

int ScoreBar_UI::StarCount() const {
    return currentCustomerLevel ? currentCustomerLevel->GetStarsCount() : 0;
}

Ref<ScoreBarStar> ScoreBar_UI::Marker(int index) const {
    return index < std::ssize(currentScoreBarStars) ? currentScoreBarStars[index] : nullptr;
}

void ScoreBar_UI::ShowScoreText(int score) {
    if (scoreText) {
        // With a floor of 1200, a score of 900 is shown as 1200.
        scoreText->SetText(ScoreSystem::ScoreToString(std::max(score, scoreTextFloor)));
    }
}

float ScoreBar_UI::BackgroundWidth() const {
    return scoreBGTransform->Size().x;
}

void ScoreBar_WorldMap::SetForResult(const std::optional<LevelResult>& result) {
    const int score = result ? std::max(result->bestScore, 0) : 0;
    FillScoreBarImage(fillCurve.Evaluate(static_cast<float>(score)));
    for (int i = 0; i < StarCount(); ++i) {
        if (const Ref<ScoreBarStar> marker = Marker(i)) {
            // `starsReached` is a count and `i` an index, so 2 stars fill markers 0 and 1. Without
            // a result no marker is filled.
            marker->ShowStar(result && i < result->starsReached);
        }
    }
    ShowScoreText(score);
    currentScoreDisplayValue = static_cast<float>(score);
    numeralPlayerScoreValue = currentScoreDisplayValue;
}
