#pragma once

#include "game/frontend/results/result_screen_popup.h"

namespace engine {
class Button;
class Label;
}  // namespace engine
class SFX;

/// What the two result screens of a customer shift share: their buttons, which wake once the score has been
/// counted, the reward for the mouse, and the form of a day without a star, which reads as lost.
class CustomerResultPopup : public ResultScreenPopup {
public:
    static void Describe(Type<CustomerResultPopup>& type);

    void OnOpening() override;

protected:
    Routine FillScore() override;
    void OnTallyPlayed() override;
    static void Reveal(const Ref<SceneObject>& reward, const Ref<SFX>& sound);
    /// The goal's reward, while it shows greyed; none where there is no such reward.
    virtual Ref<SceneObject> GreyedGoalReward() const { return nullptr; }

    Ref<Button> restartButton;

private:
    /// Its title, what the first star needed, and Try again in the place and the look of the way on.
    void ShowLoss();
    /// What the first star needed: in the current language, then in the others.
    std::vector<std::string> MissedTexts() const;

    Ref<SceneObject> mouseReward;
    Ref<Button> continueButton;
    Ref<Label> continueText;
    std::string continueKey;
    std::string backToMapKey;
    Ref<Label> titleText;
    std::string failedTitleKey;
    Ref<Label> missedText;       ///< Shown only for a lost day, in the place of the purse.
    std::string missedScoreKey;  ///< Its "%" is the first star's score.
    std::string missedGoalKey;   ///< When the first star goes with the day's goal; its "%" is the goal.
    Ref<SceneObject> purse;
};

/// Pays coins for each new star, and a diamond when the objective is completed for the first time.
class EndOfShiftPopup : public CustomerResultPopup {
public:
    static void Describe(Type<EndOfShiftPopup>& type);

    void Initialize() override;
    static void GiveMoneyToPlayerPerStar(int count);

protected:
    Routine FillScore() override;
    Ref<SceneObject> GreyedGoalReward() const override;

private:
    Ref<SceneObject> challengeReward;
};

/// Names the level and pays nothing.
class EndOfCustomerLevelPopup : public CustomerResultPopup {
public:
    static void Describe(Type<EndOfCustomerLevelPopup>& type);

    void Initialize() override;
    void OnOpening() override;

protected:
    virtual void InitTexts(const Ref<Level>& level);

private:
    Ref<Label> locationTitleText;
    Ref<Label> levelNumberText;
};
