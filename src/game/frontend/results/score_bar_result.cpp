#include "game/frontend/results/score_bar_result.h"

#include "engine/data/describe.h"
#include "engine/particles/particle_emitter.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/label.h"
#include "framework/services/audio/sfx_singleton_player.h"
#include "game/floor/currency/currency.h"
#include "game/flow/levels/customer_level.h"
#include "game/flow/parameters/game_parameters.h"
#include "game/flow/parameters/sound_parameters.h"
#include "game/frontend/results/end_of_shift_camera.h"

namespace {

constexpr float kPunch = 0.1f;
constexpr float kPunchDuration = 0.1f;  // Seconds.

}  // namespace

void ScoreBar_Result::Describe(Type<ScoreBar_Result>& type) {
    type.Field("moneyUnlockVFX", &ScoreBar_Result::moneyUnlockVFX);
    type.Field("coinsReceivedText", &ScoreBar_Result::coinsReceivedText);
}
REGISTER_TYPE(ScoreBar_Result);

void ScoreBar_Result::InitWithLevel(Ref<Level> level) {
    ScoreBar_Fill::InitWithLevel(level);
    totalCoinsDisplayValue = Currency::GetAvailableAmount(eCurrency::coin);
    totalDiamondDisplayValue = Currency::GetAvailableAmount(eCurrency::diamond);
    ShowReward();
}

void ScoreBar_Result::ShowReward() {
    if (coinsReceivedText) {
        const bool isChallenge = currentCustomerLevel && currentCustomerLevel->IsChallenge();
        coinsReceivedText->SetText(
            std::to_string(isChallenge ? totalDiamondDisplayValue : totalCoinsDisplayValue));
    }
}

void ScoreBar_Result::SetPaidStars(int before, int now) {
    paidStarsBefore = before;
    paidStars = now;
    counted.assign(std::max(now, 0), false);
}

// A star won by its objective lights even where the points fell short of its threshold.
void ScoreBar_Result::OnAnimationFinished() {
    for (int i = 0; i < std::min(wonStars, StarCount()); ++i) {
        if (!IsLit(i)) {
            ActivateStar(i);
        }
    }
    for (int i = 0; i < paidStars; ++i) {
        PayStar(i);
    }
    if (endOfShiftCamera) {
        endOfShiftCamera->ResultFinished();
    }
}

// Lit as the result counts the stars: one that has an objective's slot is won by that objective alone,
// unless a higher star is won, so a day lost on its goal shows no lit star for it. Its points still pay it.
void ScoreBar_Result::TriggerStar(int i) {
    if (i < wonStars) {
        ActivateStar(i);
    } else {
        PayStar(i);
    }
}

void ScoreBar_Result::ActivateStar(int i) {
    ScoreBar_Fill::ActivateStar(i);
    PayStar(i);
    const Ref<SoundParameters> sounds = SoundParameters::Instance();
    if (i < std::ssize(sounds->resultStarReached)) {
        SFXSingletonPlayer::StaticPlay(sounds->resultStarReached[i], sounds->resultScreenAMG);
    }
}

void ScoreBar_Result::PayStar(int i) {
    if (i < paidStarsBefore || i >= std::ssize(counted) || counted[i]) {
        return;
    }
    counted[i] = true;
    if (coinsReceivedText) {
        if (moneyUnlockVFX) {
            moneyUnlockVFX->Play();
        }
        totalCoinsDisplayValue += GameParameters::Instance()->moneyForEachStarReached;
        ++totalDiamondDisplayValue;
        ShowReward();
        PunchScale(coinsReceivedText->GetTransform(), Vector3(kPunch), kPunchDuration);
    }
}
