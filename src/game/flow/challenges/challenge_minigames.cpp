#include "game/flow/challenges/challenge_minigames.h"

#include "engine/core/random.h"
#include "engine/data/content_check.h"
#include "engine/data/describe.h"
#include "engine/render/sprite_renderer.h"
#include "framework/core/events/wait_for_event.h"
#include "framework/services/pointer/pointer_manager.h"
#include "game/flow/scheduling/wait_for_level_time.h"
#include "game/investigation/minigames/mini_game.h"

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
