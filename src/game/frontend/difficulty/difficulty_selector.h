#pragma once

#include "framework/core/components/qxf_component.h"

namespace engine {
class Image;
}
class GameDifficulty;

/// Chooses one difficulty. In a level it asks first, because the level then starts again.
class DifficultyButton : public QXFComponent {
public:
    static void Describe(Type<DifficultyButton>& type);

    void Init(std::shared_ptr<GameDifficulty> preset, std::string title, std::string content);
    void SetState();
    void OnClick();

protected:
    using QXFComponent::Init;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ChooseAndRestart();

    std::shared_ptr<GameDifficulty> difficulty;
    Ref<Image> checkImage;
    std::string titleKey;
    std::string contentKey;
};

/// Makes a button for each difficulty of the game parameters, beside its template.
class DifficultySelector : public QXFComponent {
public:
    static void Describe(Type<DifficultySelector>& type);

    void Initialize();

protected:
    void OnEnable() override { Initialize(); }

private:
    Ref<DifficultyButton> difficultyToggleTemplate;
    std::string titleKey = "GUI_PauseMenu_InGameDifficultyChange_Title";
    std::string contentKey = "GUI_PauseMenu_InGameDifficultyChange_Content";
};
