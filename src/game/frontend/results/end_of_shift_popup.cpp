#include "game/frontend/results/end_of_shift_popup.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/device/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"
#include "framework/services/audio/sfx_singleton_player.h"
#include "framework/services/localization/localization.h"
#include "framework/services/localization/text_localizer.h"
#include "game/floor/currency/currency.h"
#include "game/floor/score/score_system.h"
#include "game/flow/levels/customer_level.h"
#include "game/flow/levels/level.h"
#include "game/flow/levels/location.h"
#include "game/flow/parameters/game_parameters.h"
#include "game/flow/parameters/sound_parameters.h"
#include "game/flow/scheduling/level_scheduler.h"
#include "game/frontend/pieces/tap_caption.h"
#include "game/frontend/results/goal_diamond.h"
#include "game/frontend/results/level_title.h"

namespace {

constexpr float kPauseBetweenRewards = 0.7f;  // Seconds.

/// Through the label's localizer, if it has one, so that a change of language keeps the text.
void ShowLocalized(const Ref<Label>& label, const std::string& key) {
    if (const Ref<TextLocalizer> localizer = label->Find<TextLocalizer>()) {
        localizer->localizationId = key;
        localizer->Localize();
    } else {
        label->SetText(Localization::Localize(key));
    }
}

/// The reason's "%" is what was needed.
/// The goal as the day's description first says it: its first sentence, without the hint that may follow.
std::string GoalOf(const std::string& description) {
    for (size_t at = 0; at + 1 < description.size(); ++at) {
        if ((description[at] == '.' || description[at] == '!' || description[at] == '?') &&
            description[at + 1] == ' ') {
            return description.substr(0, at + 1);
        }
    }
    return description;
}

std::string WithNeed(std::string reason, const std::string& need) {
    if (const size_t at = reason.find('%'); at != reason.npos) {
        reason.replace(at, 1, need);
    }
    return reason;
}

}  // namespace

void CustomerResultPopup::Describe(Type<CustomerResultPopup>& type) {
    type.Field("mouseReward", &CustomerResultPopup::mouseReward);
    type.Field("continueButton", &CustomerResultPopup::continueButton);
    type.Field("restartButton", &CustomerResultPopup::restartButton);
    type.Field("continueText", &CustomerResultPopup::continueText);
    type.Field("continueKey", &CustomerResultPopup::continueKey).Annotate(LocalizedTextAttribute{});
    type.Field("backToMapKey", &CustomerResultPopup::backToMapKey).Annotate(LocalizedTextAttribute{});
    type.Field("titleText", &CustomerResultPopup::titleText);
    type.Field("failedTitleKey", &CustomerResultPopup::failedTitleKey).Annotate(LocalizedTextAttribute{});
    type.Field("missedText", &CustomerResultPopup::missedText);
    type.Field("missedScoreKey", &CustomerResultPopup::missedScoreKey).Annotate(LocalizedTextAttribute{});
    type.Field("missedGoalKey", &CustomerResultPopup::missedGoalKey).Annotate(LocalizedTextAttribute{});
    type.Field("purse", &CustomerResultPopup::purse);
}
REGISTER_TYPE(CustomerResultPopup);

// The opening animation starts after the frame's routines, so `Initialize` has counted the stars by now.
void CustomerResultPopup::OnOpening() {
    ResultScreenPopup::OnOpening();
    // Greyed, so that they show that they are not yet to be tapped.
    restartButton->SetInteractable(false);
    continueButton->SetInteractable(false);
    if (continueText && !continueKey.empty()) {
        ShowLocalized(continueText, starsObtained > 0 ? continueKey : backToMapKey);
    }
    if (starsObtained == 0) {
        ShowLoss();
    }
}

// Not before: a tap meant for the floor as the day ended would skip the whole result.
void CustomerResultPopup::OnTallyPlayed() {
    restartButton->SetInteractable(true);
    continueButton->SetInteractable(true);
}

void CustomerResultPopup::ShowLoss() {
    restartButton->GetTransform()->MoveToLast();
    const Ref<Image> again = restartButton->Find<Image>();
    const Ref<Image> onward = continueButton->Find<Image>();
    if (again && onward) {
        const Ref<Sprite> look = again->GetSprite();
        again->SetSprite(onward->GetSprite());
        onward->SetSprite(look);
    }
    if (titleText && !failedTitleKey.empty()) {
        ShowLocalized(titleText, failedTitleKey);
    }
    if (missedText) {
        std::vector<std::string> texts = MissedTexts();
        missedText->SetText(texts.front());
        // At the size that holds it in every language, as the buttons beside it are.
        missedText->SetOtherForms({texts.begin() + 1, texts.end()});
        missedText->Owner()->SetActive(true);
        // What the first star needed takes the purse's place. Where the points of a lost day reached a star,
        // its coins are still paid, and counted into the purse as the map will show it.
        if (purse) {
            purse->SetActive(false);
        }
    }
}

std::vector<std::string> CustomerResultPopup::MissedTexts() const {
    const Ref<CustomerLevel> level = LevelScheduler::CurrentLevel().As<CustomerLevel>();
    if (!level || level->GetStarsCount() == 0) {
        return {""};
    }
    // Where the first star goes with the goal, the reason quotes the goal as the day gave it, its hint left
    // out.
    const bool goal = !ScoreSystem::Instance()->hasCompletedObjective.empty();
    const std::string& key = goal ? missedGoalKey : missedScoreKey;
    const std::string points = ScoreSystem::ScoreToString(level->GetStarsScore(0));
    std::vector<std::string> texts{WithNeed(
        Localization::Localize(key), goal ? GoalOf(Localization::Localize(level->Description())) : points)};
    const std::vector<std::string> reasons = Localization::LocalizeInOtherLanguages(key);
    const std::vector<std::string> goals = Localization::LocalizeInOtherLanguages(level->Description());
    for (size_t i = 0; i < reasons.size() && (!goal || i < goals.size()); ++i) {
        texts.push_back(WithNeed(reasons[i], goal ? GoalOf(goals[i]) : points));
    }
    return texts;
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
    // Won: there is nothing more to say about how.
    if (const Ref<TapCaption> caption = reward->Find<TapCaption>()) {
        caption->SetEnabled(false);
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
    // A day whose goal wins nothing has no greyed diamond that would ask for it.
    if (challengeReward) {
        challengeReward->SetActive(GoalWinsADiamond(LevelScheduler::CurrentLevel()));
    }
    if (!hadCompletedObjective && ScoreSystem::Instance()->HasCompletedObjective()) {
        Currency::Earn(eCurrency::diamond, 1);
    }
    GiveMoneyToPlayerPerStar(NewlyPaidStars());
}

Ref<SceneObject> EndOfShiftPopup::GreyedGoalReward() const {
    return ScoreSystem::Instance()->HasCompletedObjective() ? nullptr : challengeReward;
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

void EndOfCustomerLevelPopup::OnOpening() {
    CustomerResultPopup::OnOpening();
    if (LevelScheduler::CurrentLevel()->levelNumber == 1) {
        restartButton->Owner()->SetActive(false);
    }
}
