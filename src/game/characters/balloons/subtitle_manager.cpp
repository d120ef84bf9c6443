/*
 * Opens and closes a subtitle window and runs a callback when it closes. While enabled, it also
 * closes the window when a dialog or cinematic is skipped or when an intro, outro or told story
 * finishes.
 */
#include "game/characters/balloons/subtitle_manager.h"

#include "engine/data/describe.h"
#include "engine/ui/label.h"
#include "framework/core/events/game_event_system.h"

void SubtitleManager::Describe(Type<SubtitleManager>& type) {
    type.Field("subtitleWindow", &SubtitleManager::subtitleWindow);
    type.Field("text", &SubtitleManager::text);
}
REGISTER_TYPE(SubtitleManager);

void SubtitleManager::OnEnable() {
    const auto events = GameEventSystem::Context(this);
    events->dialogSkipped.AddListener({this, &SubtitleManager::CloseSubtitle});
    events->introFinished.AddListener({this, &SubtitleManager::CloseSubtitle});
    events->outroFinished.AddListener({this, &SubtitleManager::CloseSubtitle});
    events->tellStoryFinished.AddListener({this, &SubtitleManager::CloseSubtitle});
    events->cinematicSkipped.AddListener({this, &SubtitleManager::CloseSubtitle});
}

void SubtitleManager::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void SubtitleManager::OpenWithText(const std::string& line, bool pauses, Action<> onClose) {
    if (onClose) {
        onSubtitleClose = std::move(onClose);
    }
    text->SetText(line);
    subtitleWindow->SetActive(true);
    if (pauses) {
        GameEventSystem::Events().dialogShown.Invoke();
    }
}

void SubtitleManager::CloseSubtitle() {
    subtitleWindow->SetActive(false);
    // The callback is taken out before it runs, and the window is already hidden. A callback that
    // opens the next line can thus store its own callback and keep its window showing.
    std::exchange(onSubtitleClose, nullptr)();
}
