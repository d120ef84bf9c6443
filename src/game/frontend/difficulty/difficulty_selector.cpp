/*
 * Offers the game's difficulties as buttons and applies the one chosen. The selector copies its
 * template once for each preset and hands the copy its preset and the question's text keys. A
 * click sets the difficulty at once outside a level, and inside one only after a yes, followed by
 * a restart. The buttons don't know one another: each listens for onDifficultySet while enabled
 * and redraws its own mark.
 */
#include "game/frontend/difficulty/difficulty_selector.h"

#include "engine/data/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/localization/localization.h"
#include "framework/services/localization/text_localizer.h"
#include "framework/services/windows/popup_manager.h"
#include "game/flow/parameters/game_difficulty.h"
#include "game/flow/parameters/game_parameters.h"
#include "game/flow/scheduling/level_scheduler.h"
#include "game/frontend/pause/confirmation.h"
#include "game/frontend/pause/pause_menu.h"

void DifficultyButton::Describe(Type<DifficultyButton>& type) {
    type.Field("checkImage", &DifficultyButton::checkImage);
}
REGISTER_TYPE(DifficultyButton);

void DifficultyButton::Init(std::shared_ptr<GameDifficulty> preset, std::string title, std::string content) {
    difficulty = std::move(preset);
    titleKey = std::move(title);
    contentKey = std::move(content);
    Find<Button>()->onClick.AddListener({this, &DifficultyButton::OnClick});
    // The mark is set here too, as the preset was unknown until now and no event need follow.
    SetState();
}

void DifficultyButton::OnEnable() {
    GameEventSystem::Events().onDifficultySet.AddListener({this, &DifficultyButton::SetState}, this);
}

void DifficultyButton::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void DifficultyButton::SetState() {
    // Compares pointers, so the preset must be the very object that is current; an equal copy
    // would stay unmarked.
    checkImage->SetEnabled(difficulty == GameDifficulty::Current());
}

void DifficultyButton::OnClick() {
    if (LevelScheduler::Exists()) {
        Confirmation{titleKey, contentKey}.Ask({this, &DifficultyButton::ChooseAndRestart});
    } else {
        GameDifficulty::SetCurrent(difficulty);
    }
}

void DifficultyButton::ChooseAndRestart() {
    GameDifficulty::SetCurrent(difficulty);
    // The new difficulty is set before the restart is requested, so the level begins with it. This
    // needs a PauseMenu on the pop-up stack.
    PopupManager::GetFromStack<PauseMenu>()->CloseAndLeave(LevelScheduler::RestartLevel);
}

void DifficultySelector::Describe(Type<DifficultySelector>& type) {
    type.Field("difficultyToggleTemplate", &DifficultySelector::difficultyToggleTemplate);
    type.Field("titleKey", &DifficultySelector::titleKey).Annotate(LocalizedTextAttribute{});
    type.Field("contentKey", &DifficultySelector::contentKey).Annotate(LocalizedTextAttribute{});
}
REGISTER_TYPE(DifficultySelector);

void DifficultySelector::Initialize() {
    for (const std::shared_ptr<GameDifficulty>& preset : GameParameters::Instance()->difficultyLevels) {
        const Ref<DifficultyButton> button =
            Instantiate(difficultyToggleTemplate, difficultyToggleTemplate->GetTransform()->Parent());
        button->SetName(preset->internalName);
        // Through its localizer, because the language is chosen right beside it.
        const Ref<TextLocalizer> label = button->FindInChildren<TextLocalizer>(Search::All);
        label->localizationId = preset->displayName;
        label->Localize();
        button->Init(preset, titleKey, contentKey);
    }
    // The template gets no preset of its own, so it is hidden once the copies are made.
    difficultyToggleTemplate->Owner()->SetActive(false);
}
