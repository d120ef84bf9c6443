/*
 * Moves a score bar from where it stands to a target score over many frames. FillWithAnimation
 * calls AdvanceFill each frame until the score or the bar's top is reached, then lets the number
 * alone count on. invertFillCurve turns the fill's progress into points, and fillCurve turns
 * points back into progress. Each threshold that is crossed goes to TriggerStar, and a subclass
 * can halt the fill by clearing canContinueFill. InitWithLevel has to run first, as it sets the
 * speed and sizes the lit flags.
 */
#include "game/frontend/results/score_bar_fill.h"

#include "engine/data/describe.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/audio/sfx_singleton_player.h"
#include "game/characters/space/plane_proj.h"
#include "game/flow/levels/customer_level.h"
#include "game/flow/parameters/sound_parameters.h"
#include "game/frontend/results/score_bar_star.h"

namespace {

constexpr float kRestAfterFill = 0.5f;  // Seconds.

}  // namespace

void ScoreBar_Fill::Describe(Type<ScoreBar_Fill>& type) {
    type.Field("scoreFillDelay", &ScoreBar_Fill::scoreFillDelay);
    type.Field("scoreFillDuration", &ScoreBar_Fill::scoreFillDuration);
    type.Field("starUnlockVFX", &ScoreBar_Fill::starUnlockVFX);
}
REGISTER_TYPE(ScoreBar_Fill);

void ScoreBar_Fill::InitWithLevel(Ref<Level> level) {
    ScoreBar_UI::InitWithLevel(level);
    canContinueFill = true;
    currentScoreDisplayValue = 0;
    numeralPlayerScoreValue = 0;
    scoreCurveEvaluation = 0;
    // With the default 3 seconds this is about 0.33 bar lengths a second.
    scoreFillSpeed = 1 / scoreFillDuration;
    lit.assign(StarCount(), false);
}

Routine ScoreBar_Fill::FillWithAnimation(int playerScore) {
    // With no curve there is nothing to animate and no last key to read below, so the fill counts
    // as finished at once.
    if (invertFillCurve.IsEmpty()) {
        OnAnimationFinished();
        co_return;
    }
    // Cleared before the delay, so a Hurry during the delay still takes effect, though the delay
    // itself runs its full length.
    isHurried = false;
    co_await Seconds(scoreFillDelay);
    const auto score = static_cast<float>(playerScore);
    const float maxBar = invertFillCurve.Keys().back().value;
    while (currentScoreDisplayValue < std::min(score, maxBar) && canContinueFill) {
        AdvanceFill(score, std::min(score, maxBar));
        co_await EndOfFrame();
    }
    // Past the bar's top the count goes on at the bar's pace, in the game's time, so that it stands still
    // while the game is held.
    const float pointsPerSecond = maxBar / scoreFillDuration;
    while (numeralPlayerScoreValue < score && canContinueFill) {
        numeralPlayerScoreValue =
            isHurried ? score : std::min(numeralPlayerScoreValue + pointsPerSecond * Time::Delta(), score);
        ShowScoreText(static_cast<int>(numeralPlayerScoreValue));
        co_await EndOfFrame();
    }
    // Reached also when a star has halted the fill, so an override cannot take it to mean that the
    // whole score was shown.
    OnAnimationFinished();
    // A hurried player has seen enough.
    for (float rest = 0; rest < kRestAfterFill && !isHurried; rest += Time::Delta()) {
        co_await NextFrame();
    }
}

void ScoreBar_Fill::AdvanceFill(float playerScore, float end) {
    const float previous = currentScoreDisplayValue;
    if (isHurried) {
        // The maximum keeps the bar from moving back where the progress is already past the end.
        scoreCurveEvaluation = std::max(scoreCurveEvaluation, fillCurve.Evaluate(end));
        currentScoreDisplayValue = end;
    } else {
        scoreCurveEvaluation += scoreFillSpeed * Time::Delta();
        // A smooth curve may dip; the score that it stands for must not, or a star would light twice.
        currentScoreDisplayValue =
            Clamp(invertFillCurve.Evaluate(scoreCurveEvaluation), previous, playerScore);
    }
    // Capped at the target's own place, since the last step of progress may overshoot it.
    FillScoreBarImage(std::min(scoreCurveEvaluation, fillCurve.Evaluate(playerScore)));
    numeralPlayerScoreValue = currentScoreDisplayValue;
    ShowScoreText(static_cast<int>(numeralPlayerScoreValue));
    for (int i = 0; i < StarCount(); ++i) {
        const auto threshold = static_cast<float>(currentCustomerLevel->GetStarsScore(i));
        // A star at 500 triggers on a step from 490 to 500, but not on the next one from 500 to
        // 520. One long step, as when hurried, triggers every star within it, lowest first.
        if (previous < threshold && threshold <= currentScoreDisplayValue) {
            TriggerStar(i);
        }
    }
}

// Sets the points, the number and the progress together, so a later fill goes on from here. A star
// exactly at this score is not triggered by that fill.
void ScoreBar_Fill::JumpToScore(int score) {
    currentScoreDisplayValue = static_cast<float>(score);
    numeralPlayerScoreValue = currentScoreDisplayValue;
    scoreCurveEvaluation = fillCurve.Evaluate(currentScoreDisplayValue);
    FillScoreBarImage(scoreCurveEvaluation);
    ShowScoreText(score);
}

Vector2 ScoreBar_Fill::BarPositionForCurrentFill(const Ref<RectTransform>& parentCanvas) const {
    const Ref<RectTransform> rect = FillRectTransform();
    const bool isFilled = scoreImage->fill != Image::Fill::None;
    // In a right-to-left language the bar fills from the right.
    const float toEnd = rect->Size().x * (isFilled ? scoreImage->FillAmount() - 0.5f : 1) *
                        (scoreImage->GetRect()->IsMirrored() ? -1.f : 1.f);
    return PlaneProj::Instance()->WorldToRect(rect->Position(), parentCanvas) + Vector2(toEnd, 0);
}

void ScoreBar_Fill::MarkLit(int i) {
    if (i < std::ssize(lit)) {
        lit[i] = true;
    }
}

void ScoreBar_Fill::ActivateStar(int i) {
    // Marked before the event is raised, so a listener that asks already finds the star lit.
    MarkLit(i);
    GameEventSystem::Events().starReached.Invoke(ScoreSystem::Instance()->currentScore);
    const Ref<ScoreBarStar> marker = Marker(i);
    if (marker) {
        marker->Unlock();
    }
    const Ref<SoundParameters> sounds = SoundParameters::Instance();
    // Level 1 plays no star sound here, and neither does a star beyond the end of the sound list.
    if (currentCustomerLevel->levelNumber != 1 && i < std::ssize(sounds->scoreStarReach)) {
        SFXSingletonPlayer::StaticPlay(sounds->scoreStarReach[i], sounds->scoreAMG);
    }
    if (marker && starUnlockVFX) {
        SpawnStarEffect(*marker);
    }
}

void ScoreBar_Fill::SpawnStarEffect(const ScoreBarStar& marker) const {
    const Ref<Transform> effect = Instantiate(starUnlockVFX, marker.GetTransform())->GetTransform();
    effect->SetRotation(marker.GetTransform()->Rotation());
    // The effect is created under the marker, so the star's centre is given in the marker's own
    // space.
    effect->SetLocalPosition({marker.GetStarCenter(), 0});
    effect->SetLocalScale(Vector3(1));
}

bool ScoreBar_Fill::IsKeptForObjective(int i) const {
    // Objectives hold the lowest stars: with two objectives, stars 0 and 1 are kept and star 2 is
    // not.
    return currentCustomerLevel->starsBlockedByObjectives && i < currentCustomerLevel->numberOfObjectives;
}
