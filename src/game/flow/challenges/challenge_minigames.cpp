#include "game/flow/challenges/challenge_minigames.h"

#include "engine/core/random.h"
#include "engine/data/content_check.h"
#include "engine/data/describe.h"
#include "engine/render/sprite_renderer.h"
#include "framework/core/events/wait_for_event.h"
#include "framework/services/pointer/pointer_manager.h"
#include "framework/services/windows/popup_manager.h"
#include "game/flow/scheduling/wait_for_level_time.h"
#include "game/frontend/pause/pause_menu.h"
#include "game/investigation/minigames/mini_game.h"
#include "platform/pause/pause_manager.h"

namespace {

/// The pause menu pauses the game only once it begins to open, the frame after it is asked for.
bool PauseIsUp() {
    return PauseManager::IsPaused() || std::ranges::any_of(PopupManager::stack(), [](const auto& window) {
               return static_cast<bool>(window.template As<PauseMenu>());
           });
}

}  // namespace

void ChallengeMinigames::Describe(Type<ChallengeMinigames>& type) {
    type.Field("gamesToLaunch", &ChallengeMinigames::gamesToLaunch);
    type.Field("betweenGamesDelay", &ChallengeMinigames::betweenGamesDelay);
    type.Field("challengeBackground", &ChallengeMinigames::challengeBackground);
}
REGISTER_TYPE(ChallengeMinigames);

void ChallengeMinigames::SanityCheck() {
    if (gamesToLaunch.empty()) {
        ContentCheck::Report(*this, "it has no games to launch");
    }
    for (const Ref<MiniGame>& game : gamesToLaunch) {
        if (!game) {
            ContentCheck::Report(*this, "one of its games to launch is missing");
        }
    }
}

void ChallengeMinigames::Initialize() {
    BaseObjective::Initialize();
    if (challengeBackground) {
        challengeBackground->SetEnabled(true);
    }
    // Only the games' windows take taps meanwhile.
    PointerManager::ClearPointableList();
}

Routine ChallengeMinigames::Play(Ref<Level> /*level*/) {
    const int count = static_cast<int>(gamesToLaunch.size());
    if (count == 0) {
        LogError("There are no games to launch");
        SendFinishedEvent();
        co_return;
    }
    WaitForDurationInLevel pause(betweenGamesDelay);
    WaitForEvent closed(GameEventSystem::Events().miniGameClosed, this);
    int current = Random().Range(0, count);
    while (isRunning) {
        // A game opened over the pause menu would stand above it, held still, and take every tap.
        co_await Until([] { return !PauseIsUp(); });
        // A step of 1 to count - 1 never lands on the same game; with one game it comes back.
        current = (current + Random().Range(1, count)) % count;
        gamesToLaunch[current]->Run(nullptr, true);
        closed.ResetEvent();
        co_await closed;
        co_await pause.Set(betweenGamesDelay);
    }
    closed.Dispose();
    SendFinishedEvent();
}
