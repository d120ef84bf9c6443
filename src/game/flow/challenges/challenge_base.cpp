/*
 * Runs a challenge from the start of the shift to its end. The startOfShift event leads to
 * StartObjective, which initializes the objective and starts a routine that counts down, sets
 * isRunning and hands over to the virtual Play. The levelFinished event clears isRunning through
 * OnEnd; a longer game's Play watches that flag and calls SendFinishedEvent when it leaves its
 * loop.
 */
#include "game/flow/challenges/challenge_base.h"

#include "engine/data/describe.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/extensions/string_extensions.h"
#include "framework/services/windows/dialogs.h"
#include "framework/services/windows/popup_list.h"
#include "framework/services/windows/popup_manager.h"
#include "game/flow/levels/level.h"

void ChallengeBase::Describe(Type<ChallengeBase>& type) {
    type.Field("playCountDown", &ChallengeBase::playCountDown);
}
REGISTER_TYPE(ChallengeBase);

void ChallengeBase::OnEnable() {
    // Only the button's part: a challenge is not placed where the objectives' particle flies.
    GameButton::OnEnable();
    const auto events = GameEventSystem::Context(this);
    events->startOfShift.AddListener({this, &ChallengeBase::StartObjective});
    events->levelFinished.AddListener({this, &ChallengeBase::OnEnd});
}

void ChallengeBase::OnDisable() {
    BaseObjective::OnDisable();
    // Drops both listeners added in OnEnable, so a disabled challenge is no longer started or
    // stopped by the shift.
    GameEventSystem::UnregisterFromAllEvents(this);
}

void ChallengeBase::StartObjective(const Ref<Level>& level) {
    if (!level || !level->IsChallenge()) {
        SayItIsNoChallenge(level);
        return;
    }
    Initialize();
    StartRoutine(CountDownThenPlay(level));
}

void ChallengeBase::SayItIsNoChallenge(const Ref<Level>& level) {
    const Ref<BasePopupDialog> dialog = PopupManager::PopWindow(PopupManager::popupList()->dialogPopup);
    const std::string message =
        "LevelComposition " + (level ? level->Name() : "") + " is not set as challenge";
    dialog->Init([dialog](int) { dialog->Close(); }, StringExtensions::InRed("Error"), message, {"Ok"});
}

// The level is taken by value: the coroutine's frame keeps the copy across its waits, while a
// reference could outlive the caller's object.
Routine ChallengeBase::CountDownThenPlay(Ref<Level> level) {
    co_await CountDown();
    // Must come before Play, since a loop such as that of ChallengeMinigames tests the flag before
    // its first turn.
    isRunning = true;
    co_await Play(level);
}

Routine ChallengeBase::CountDown() {
    if (!playCountDown) {
        co_return;
    }
    co_await Seconds(1);
    // Shows 3, 2 and 1 a second apart; each message lasts 900 ms, which leaves about 100 ms before
    // the next.
    for (int count = kCountFrom; count > 0; --count) {
        GameEventSystem::Events().showFeedbackMessage.Invoke({std::to_string(count), kCountShownFor});
        co_await Seconds(1);
    }
}

Routine ChallengeBase::Play(Ref<Level> /*level*/) {
    SendFinishedEvent();
    co_return;
}

void ChallengeBase::SendFinishedEvent() {
    GameEventSystem::Events().challengeFinished.Invoke();
}
