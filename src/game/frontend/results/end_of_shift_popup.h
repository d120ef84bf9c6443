#pragma once

#include "game/frontend/results/result_screen_popup.h"

namespace engine {
class Button;
class Label;
}  // namespace engine
class SFX;

/// What the two result screens of a customer shift share: their buttons, and the reward for the mouse.
class CustomerResultPopup : public ResultScreenPopup {
public:
    static void Describe(Type<CustomerResultPopup>& type);

    void OnOpening() override;
    void OnOpened() override;

protected:
    Routine FillScore() override;
    static void Reveal(const Ref<SceneObject>& reward, const Ref<SFX>& sound);

    Ref<Button> restartButton;

private:
    Ref<SceneObject> mouseReward;
    Ref<Button> continueButton;
};

/// Pays coins for each new star, and a diamond when the objective is completed for the first time.
class EndOfShiftPopup : public CustomerResultPopup {
public:
    static void Describe(Type<EndOfShiftPopup>& type);

    void Initialize() override;
    static void GiveMoneyToPlayerPerStar(int count);

protected:
    Routine FillScore() override;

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
    Ref<Label> continueText;
    std::string continueKey;
    std::string backToMapKey;
};
