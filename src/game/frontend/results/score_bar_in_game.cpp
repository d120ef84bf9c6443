#include "game/frontend/results/score_bar_in_game.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "framework/core/events/game_event_system.h"
#include "game/flow/levels/customer_level.h"
#include "game/flow/objectives/base_objective.h"
#include "game/frontend/results/score_bar_star.h"

void ScoreBar_InGame::Describe(Type<ScoreBar_InGame>& type) {
    type.Field("maxAdditiveAlpha", &ScoreBar_InGame::maxAdditiveAlpha);
    type.Field("additiveAlphaDecreaseSpeed", &ScoreBar_InGame::additiveAlphaDecreaseSpeed);
    type.Field("glowAlphaDecreaseSpeed", &ScoreBar_InGame::glowAlphaDecreaseSpeed);
    type.Field("mouseUnlockedAnimator", &ScoreBar_InGame::mouseUnlockedAnimator);
    type.Field("glowImage", &ScoreBar_InGame::glowImage);
    type.Field("additiveScoreImage", &ScoreBar_InGame::additiveScoreImage);
}
REGISTER_TYPE(ScoreBar_InGame);
REGISTER_TYPE(ScoreBar_SilentTwin);
REGISTER_TYPE(ScoreBar_Milestone);

void ScoreBar_InGame::InitWithLevel(Ref<Level> level) {
    ScoreBar_Fill::InitWithLevel(level);
    if (additiveScoreImage) {
        additiveScoreImage->SetFillAmount(0);
    }
}

void ScoreBar_InGame::FillScoreBarImage(float fill) {
    ScoreBar_Fill::FillScoreBarImage(fill);
    if (glowImage) {
        glowImage->GetRect()->SetAnchoredPosition({BackgroundWidth() * fill, 0});
        glowImage->SetColor(glowColor);
    }
}

void ScoreBar_InGame::AnimateForScore(int score) {
    StartRoutine(FillWithAnimation(score));
    if (glowImage || additiveScoreImage) {
        StartRoutine(Glow());
    }
}

void ScoreBar_InGame::AnimateMouseFound() {
    mouseUnlockedAnimator->SetEnabled(true);
}

void ScoreBar_InGame::ResumeAt(int score) {
    JumpToScore(score);
    for (int i = 0; i < ScoreSystem::StarsForScore(currentCustomerLevel, score); ++i) {
        MarkLit(i);
        if (const Ref<ScoreBarStar> marker = Marker(i)) {
            marker->Unlock();
        }
    }
}

Routine ScoreBar_InGame::Glow() {
    additiveColor = Color::White().WithAlpha(maxAdditiveAlpha);
    glowColor = Color::White();
    do {
        glowColor.a = Clamp01(glowColor.a - glowAlphaDecreaseSpeed * Time::Delta());
        additiveColor.a = Clamp01(additiveColor.a - additiveAlphaDecreaseSpeed * Time::Delta());
        if (additiveScoreImage) {
            additiveScoreImage->SetColor(additiveColor);
            additiveScoreImage->SetFillAmount(scoreImage->FillAmount());
        }
        if (glowImage) {
            glowImage->SetColor(glowColor);
        }
        co_await EndOfFrame();
    } while (glowColor.a > 0 || additiveColor.a > 0);
}

void ScoreBar_Milestone::OnEnable() {
    GameEventSystem::Events().objectiveCompleted.AddListener({this, &ScoreBar_Milestone::ActivateFill}, this);
    GameEventSystem::Events().objectiveEnded.AddListener({this, &ScoreBar_Milestone::OnObjectiveEnded}, this);
}

void ScoreBar_Milestone::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void ScoreBar_Milestone::AnimateForScore(int score) {
    if (canContinueFill) {
        ScoreBar_InGame::AnimateForScore(score);
    } else if (IsWonByAHigherStar(starID)) {
        ActivateFill();
    } else {
        ShowHeldScore(score);
    }
}

// As the result would count the stars were the shift to end now: points that reach a star past the objectives
// win the stars below it too, the one that waits for a goal among them.
bool ScoreBar_Milestone::IsWonByAHigherStar(int i) const {
    const ScoreSystem& shift = *ScoreSystem::Instance();
    return shift.StarsWon(currentCustomerLevel,
                          shift.CappedAtMissingObjective(currentCustomerLevel, shift.currentScore)) > i + 1;
}

// The bar waits for the goal, but the points still count, and the fill that resumes later does not count them
// down again.
void ScoreBar_Milestone::ShowHeldScore(int score) {
    scoreTextFloor = std::max(scoreTextFloor, score);
    ShowScoreText(score);
}

// A day's own goal ends on its own, outside a composite objective, which speaks for its parts itself.
void ScoreBar_Milestone::OnObjectiveEnded(const Ref<BaseObjective>& objective) {
    if (objective->IsSuccessfull() && !objective->isPartOfComposite) {
        StartRoutine(LightStarsOfMetGoals());
    }
}

// After the score system has ticked the goal's slot. A goal met before its star's points lights that star at
// once, as the result will count it.
Routine ScoreBar_Milestone::LightStarsOfMetGoals() {
    co_await NextFrame();
    for (int i = 0; i < StarCount(); ++i) {
        if (!IsKeptForObjective(i) || !ScoreSystem::Instance()->IsSlotCompleted(i) || IsLit(i)) {
            continue;
        }
        if (!canContinueFill && starID == i) {
            ActivateFill();
        } else {
            ActivateStar(i);
        }
    }
}

void ScoreBar_Milestone::ResumeAt(int score) {
    for (int i = 0; i < ScoreSystem::StarsForScore(currentCustomerLevel, score); ++i) {
        if (IsKeptForObjective(i) && !ScoreSystem::Instance()->IsSlotCompleted(i) && !IsWonByAHigherStar(i)) {
            ScoreBar_InGame::ResumeAt(currentCustomerLevel->GetStarsScore(i) - 1);
            JumpToScore(currentCustomerLevel->GetStarsScore(i));
            canContinueFill = false;
            starID = i;
            ShowHeldScore(score);
            return;
        }
    }
    ScoreBar_InGame::ResumeAt(score);
}

void ScoreBar_Milestone::TriggerStar(int i) {
    if (IsLit(i)) {
        return;
    }
    if (!IsKeptForObjective(i) || ScoreSystem::Instance()->IsSlotCompleted(i)) {
        ActivateStar(i);
        return;
    }
    // Lit at once by a higher star, it is still ready for its objective: a composite goal waits for that
    // before it sets each of its missions.
    if (IsWonByAHigherStar(i)) {
        ActivateStar(i);
        PrepareStar(i);
        return;
    }
    canContinueFill = false;
    starID = i;
    ShowHeldScore(ScoreSystem::Instance()->currentScore);
    PrepareStar(i);
}

void ScoreBar_Milestone::PrepareStar(int i) {
    if (const Ref<ScoreBarStar> marker = Marker(i)) {
        marker->Prepare(i);
    } else {
        GameEventSystem::Events().starReady.Invoke(i);
    }
}

void ScoreBar_Milestone::ActivateFill() {
    canContinueFill = true;
    if (!IsLit(starID)) {
        ActivateStar(starID);
    }
    StartRoutine(FillWithAnimation(ScoreSystem::Instance()->currentScore));
}
