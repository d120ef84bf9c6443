/*
 * Drives one marker of a score bar: the printed score, the filled image and the animator's
 * triggers. SetScore stores its value before printing it, because the text depends on the language
 * and has to be written again from the number when that changes.
 */
#include "game/frontend/results/score_bar_star.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/label.h"
#include "framework/core/events/game_event_system.h"
#include "game/floor/score/score_system.h"

void ScoreBarStar::Describe(Type<ScoreBarStar>& type) {
    type.Field("filledImage", &ScoreBarStar::filledImage);
    type.Field("animator", &ScoreBarStar::animator);
    type.Field("scoreText", &ScoreBarStar::scoreText);
    type.Field("changeTextColorIfUnlocked", &ScoreBarStar::changeTextColorIfUnlocked);
    type.Field("unlockedTextMaterial", &ScoreBarStar::unlockedTextMaterial);
}
REGISTER_TYPE(ScoreBarStar);

void ScoreBarStar::Unlock() {
    if (animator) {
        animator->SetTrigger("unlock");
    }
}

void ScoreBarStar::Prepare(int starId) {
    GameEventSystem::Events().starReady.Invoke(starId);
    if (animator) {
        animator->SetTrigger("prepare");
    }
}

void ScoreBarStar::OnEnable() {
    GameEventSystem::Events().localizationChanged.AddListener({this, [this] { WriteScore(); }}, this);
    // A language change goes unheard while the marker is disabled, so the text is written afresh
    // on enabling.
    WriteScore();
}

void ScoreBarStar::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void ScoreBarStar::SetScore(int value) {
    score = value;
    WriteScore();
}

void ScoreBarStar::WriteScore() {
    // `score` is an optional, so this asks whether one was set, not whether it is above zero: a
    // threshold of 0 is still printed. Until SetScore is called the label keeps its own text.
    if (scoreText && score) {
        // Grouped as the score above it is, so that the two read alike, in the language chosen.
        scoreText->SetText(ScoreSystem::ScoreToString(*score));
    }
}

Vector2 ScoreBarStar::GetStarCenter() const {
    const Ref<RectTransform> rect = filledImage->GetRect();
    return rect->AnchoredPosition() + rect->LocalRect().Center();
}

void ScoreBarStar::ShowStar(bool show) {
    filledImage->SetActive(show);
    if (show && changeTextColorIfUnlocked && scoreText) {
        scoreText->SetFontMaterial(unlockedTextMaterial);
        scoreText->SetColor(Color::White());
    }
}
