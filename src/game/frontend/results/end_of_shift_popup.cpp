#include "game/frontend/results/end_of_shift_popup.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/device/preferences.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"
#include "framework/services/audio/sfx_singleton_player.h"
#include "framework/services/localization/localization.h"
#include "game/floor/currency/currency.h"
#include "game/floor/score/score_system.h"
#include "game/flow/levels/level.h"
#include "game/flow/levels/location.h"
#include "game/flow/parameters/game_parameters.h"
#include "game/flow/parameters/sound_parameters.h"
#include "game/flow/scheduling/level_scheduler.h"
#include "game/frontend/results/level_title.h"

namespace {

constexpr float kPauseBetweenRewards = 0.7f;  // Seconds.

}  // namespace

void CustomerResultPopup::Describe(Type<CustomerResultPopup>& type) {
    type.Field("mouseReward", &CustomerResultPopup::mouseReward);
    type.Field("continueButton", &CustomerResultPopup::continueButton);
    type.Field("restartButton", &CustomerResultPopup::restartButton);
}
REGISTER_TYPE(CustomerResultPopup);

void CustomerResultPopup::OnOpening() {
    ResultScreenPopup::OnOpening();
    restartButton->SetEnabled(false);
    continueButton->SetEnabled(false);
}

void CustomerResultPopup::OnOpened() {
    restartButton->SetEnabled(true);
    continueButton->SetEnabled(true);
    ResultScreenPopup::OnOpened();
}

Routine CustomerResultPopup::FillScore() {
    co_await ResultScreenPopup::FillScore();
    if (ScoreSystem::Instance()->HasFoundMouse()) {
        Reveal(mouseReward, SoundParameters::Instance()->mousePopsSFX);
    }
}

void CustomerResultPopup::Reveal(const Ref<SceneObject>& reward, const Ref<SFX>& sound) {
    if (!reward) {
        return;
    }
    if (const Ref<Animator> animator = reward->Find<Animator>()) {
        animator->SetEnabled(true);
    }
    SFXSingletonPlayer::StaticPlay(sound, SoundParameters::Instance()->resultScreenAMG);
}

void EndOfShiftPopup::Describe(Type<EndOfShiftPopup>& type) {
    type.Field("challengeReward", &EndOfShiftPopup::challengeReward);
}
REGISTER_TYPE(EndOfShiftPopup);

void EndOfShiftPopup::Initialize() {
    // Stars that were saved without their coins would never be paid for.
    const Preferences::Transaction together;
    ResultScreenPopup::Initialize();
    if (!hadCompletedObjective && ScoreSystem::Instance()->HasCompletedObjective()) {
        Currency::Earn(eCurrency::diamond, 1);
    }
    GiveMoneyToPlayerPerStar(NewlyReachedStars());
}

void EndOfShiftPopup::GiveMoneyToPlayerPerStar(int count) {
    if (count > 0) {
        Currency::Earn(eCurrency::coin, count * GameParameters::Instance()->moneyForEachStarReached);
    }
}

Routine EndOfShiftPopup::FillScore() {
    co_await CustomerResultPopup::FillScore();
    co_await Seconds(kPauseBetweenRewards);
    if (ScoreSystem::Instance()->HasCompletedObjective()) {
        Reveal(challengeReward, SoundParameters::Instance()->resultObjectiveReached);
    }
}

void EndOfCustomerLevelPopup::Describe(Type<EndOfCustomerLevelPopup>& type) {
    type.Field("locationTitleText", &EndOfCustomerLevelPopup::locationTitleText);
    type.Field("levelNumberText", &EndOfCustomerLevelPopup::levelNumberText);
    type.Field("continueText", &EndOfCustomerLevelPopup::continueText);
    type.Field("continueKey", &EndOfCustomerLevelPopup::continueKey).Annotate(LocalizedTextAttribute{});
    type.Field("backToMapKey", &EndOfCustomerLevelPopup::backToMapKey).Annotate(LocalizedTextAttribute{});
}
REGISTER_TYPE(EndOfCustomerLevelPopup);

void EndOfCustomerLevelPopup::Initialize() {
    ResultScreenPopup::Initialize();
    InitTexts(LevelScheduler::CurrentLevel());
}

void EndOfCustomerLevelPopup::InitTexts(const Ref<Level>& level) {
    locationTitleText->SetText(Localization::Localize(level->location()->displayName));
    levelNumberText->SetText(LevelTitle(level->levelNumber));
}

// The opening animation starts after the frame's routines, so `Initialize` has counted the stars by now.
void EndOfCustomerLevelPopup::OnOpening() {
    CustomerResultPopup::OnOpening();
    if (LevelScheduler::CurrentLevel()->levelNumber == 1) {
        restartButton->Owner()->SetActive(false);
    }
    continueText->SetText(Localization::Localize(starsObtained > 0 ? continueKey : backToMapKey));
    if (starsObtained == 0) {
        restartButton->GetTransform()->MoveToLast();
    }
}
