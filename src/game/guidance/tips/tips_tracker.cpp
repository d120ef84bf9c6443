#include "game/guidance/tips/tips_tracker.h"

#include "engine/scene/scenes.h"
#include "framework/core/events/game_event_system.h"
#include "framework/core/extensions/string_extensions.h"
#include "framework/services/debug/cheat_function.h"
#include "framework/services/debug/cheat_messages.h"
#include "framework/services/windows/escape_input_check.h"
#include "framework/services/windows/popup_manager.h"
#include "game/floor/buttons/game_button.h"
#include "game/flow/levels/saves_notice.h"
#include "game/guidance/tips/tip.h"
#include "game/guidance/tips/tip_definition.h"
#include "game/guidance/tutorial/ftue_tip.h"
#include "game/guidance/tutorial/tutorial_validation.h"
#include "game/investigation/minigames/mini_game.h"

namespace {

constexpr float kReportDuration = 15;  // Real seconds.

/// The tip that was seen is still on its way out: one that opened now would stand above it on the stack, and
/// it would leave from under the new one.
bool ATipIsClosing() {
    return std::ranges::any_of(PopupManager::stack(), [](const Ref<PopupBaseWindow>& popup) {
        return popup && popup.As<Tip>() && popup->IsClosing();
    });
}

/// A scene is being taken apart: its figures, ending what they were doing as they go, still raise the events
/// that bring tips. The floor such a tip points at is going away, and so may the camera and the canvas that
/// would show it, so the level's teardown drops it with the requests that were already waiting.
bool ASceneIsGoing() {
    return std::ranges::any_of(
        Scenes::All(), [](const Ref<Scene>& scene) { return scene && Lifetime::IsDismantling(*scene); });
}

bool MustWait() {
    return SavesNotice::IsShowing() || ATipIsClosing();
}

void EnableBackKey(bool enabled) {
    if (const Ref<EscapeInputCheck> backKey = EscapeInputCheck::Instance()) {
        backKey->SetEnabled(enabled);
    }
}

}  // namespace

void TipsTracker::Describe(Type<TipsTracker>& type) {
    AddCheat(type, CheatCategory::Data, "ResetTips", &ResetTips);
    AddCheat(type, CheatCategory::Data, "UnlockTips", &UnlockTips);
    AddCheat(type, CheatCategory::Data, "ShowTips", &ShowTips);
    AddCheat(type, CheatCategory::Data, "ShowTipsQueue", &ShowTipsQueue);
    AddCheat(type, CheatCategory::InGame, "ResetTipsAndSendCheckout", &ResetTipsAndSendCheckout);
    AddCheat(type, CheatCategory::Data, "ResetTip", &ResetTip, {"tip"});
}
REGISTER_TYPE(TipsTracker);

void TipsTracker::OnCreate() {
    Singleton::OnCreate();
    SingletonSupport::KeepAcrossLoads(Owner());
    const auto events = GameEventSystem::Context(this);
    events->onProfileSelected.AddListener({this, &TipsTracker::ArmTips});
    events->onClearLevel.AddListener({this, &TipsTracker::ClearRequests});
    events->aboutToOpenMinigame.AddListener({this, &TipsTracker::OnMiniGameOpening});
    events->miniGameClosed.AddListener({this, &TipsTracker::OnMiniGameClosed});
}

void TipsTracker::OnDestroy() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

const std::vector<Ref<TipDefinition>>& TipsTracker::Tips() {
    if (!_tips) {
        _tips = TipDefinitionsList::HasAsset() ? TipDefinitionsList::Instance()->tips
                                               : std::vector<Ref<TipDefinition>>();
        // A scripted tip that cannot be bound would stop the arming of every tip after it.
        std::erase_if(*_tips, [](const Ref<TipDefinition>& tip) {
            const Ref<FTUETip> scripted = tip.As<FTUETip>();
            return !tip ||
                   (scripted && !TutorialValidation::Validate(
                                    *scripted, [](const std::string& problem) { LogError(problem); }));
        });
        std::ranges::stable_sort(*_tips, {}, [](const Ref<TipDefinition>& tip) { return tip->Name(); });
    }
    return *_tips;
}

void TipsTracker::ArmTips() {
    tipsToTick.clear();
    for (const Ref<TipDefinition>& tip : Tips()) {
        tip->Init(this);
        if (const Ref<ITickableTip> tickable = tip.As<ITickableTip>()) {
            tipsToTick.push_back(tickable);
        }
    }
    if (!tipsToTick.empty()) {
        tracking.Stop();
        tracking = StartRoutine(TickTips());
    }
}

Routine TipsTracker::TickTips() {
    while (true) {
        for (const Ref<ITickableTip>& tip : std::vector(tipsToTick)) {
            tip->Tick();
        }
        co_await NextFrame();
    }
}

void TipsTracker::RequestOpen(Action<> openAction, std::string caller, std::string actionName) {
    if (ASceneIsGoing()) {
        return;
    }
    openRequests.push_back(
        std::make_shared<Request>(std::move(openAction), std::move(caller), std::move(actionName)));
    if (openRequests.size() == 1) {
        GrantOpen();
    }
}

void TipsTracker::GrantOpen() {
    // A tip would cover the saves dialog and take the tap meant for it.
    if (MustWait()) {
        if (!waitingToGrant.IsRunning()) {
            waitingToGrant = StartRoutine(GrantWhenClear());
        }
        return;
    }
    EnableBackKey(false);
    rerunHead = false;
    const std::shared_ptr<Request> request = openRequests.front();
    request->status = "Opening";
    request->action();
    request->status = "Opened";
}

Routine TipsTracker::GrantWhenClear() {
    while (MustWait()) {
        co_await NextFrame();
    }
    // The head already shown runs again only where a closing minigame asked for it.
    if (!openRequests.empty() && (openRequests.front()->status == "Pending" || rerunHead)) {
        GrantOpen();
    }
}

void TipsTracker::Seen() {
    rerunHead = false;
    if (!openRequests.empty()) {
        history.push_back(openRequests.front());
        openRequests.pop_front();
    }
    if (openRequests.empty()) {
        EnableBackKey(true);
    } else {
        GrantOpen();
    }
}

void TipsTracker::Release(const std::shared_ptr<const void>& request) {
    if (request && Head() == request) {
        Seen();
    }
}

void TipsTracker::ClearRequests() {
    rerunHead = false;
    if (!std::exchange(openRequests, {}).empty()) {
        EnableBackKey(true);
    }
    // A pop-up on a screen that outlives the level would hold the clock and the pointer in the next one.
    for (const Ref<Tip>& tip : FindAllOfType<Tip>()) {
        tip->Abandon();
    }
}

void TipsTracker::OnMiniGameClosed(Ref<MiniGame> game) {
    if (game && game != currentGame) {
        LogInfo("Did not expect this game to close : " + game->Name());
    }
    currentGame = nullptr;
    if (!openRequests.empty()) {
        // The head's tip went with the game: it opens again, now or once the screen is clear.
        rerunHead = true;
        GrantOpen();
    }
}

void TipsTracker::ResetAllTips() {
    for (const Ref<TipDefinition>& tip : Tips()) {
        tip->Reset();
    }
    for (const Ref<GameButton>& button : FindAllOfType<GameButton>()) {
        button->ResetTipStatus();
    }
    ArmTips();
}

void TipsTracker::UnlockAllTips() {
    for (const Ref<TipDefinition>& tip : Tips()) {
        tip->Unlock();
    }
    for (const Ref<GameButton>& button : FindAllOfType<GameButton>()) {
        button->UnlockTipStatus();
    }
    ArmTips();
}

std::string TipsTracker::GetTipsStatus() {
    std::string text = FTUETip::pause ? StringExtensions::InRed("FTUE PAUSED") + "\n" : "";
    int index = 0;
    for (const Ref<TipDefinition>& tip : Tips()) {
        text += Format("{:3} : {}\n", index++, tip->ToString());
    }
    text += "Buttons : \n";
    index = 0;
    for (const Ref<GameButton>& button : FindAllOfType<GameButton>()) {
        if (const std::string status = button->GetTipStatus(); !status.empty()) {
            text += Format("{:3} : {}\n", index++, status);
        }
    }
    return text;
}

std::string TipsTracker::GetQueueStatus() const {
    std::string text = Format("{} requests in queue\n", openRequests.size());
    for (size_t i = 0; i < openRequests.size(); ++i) {
        text += Format("{}:{}\n", i, openRequests[i]->ToString());
    }
    text += "\n\n-- HISTORY --\n\n";
    for (size_t i = history.size(); i-- > 0;) {
        text += Format("{}:{}\n", i, history[i]->ToString());
    }
    return text;
}

Ref<TipsTracker> TipsTracker::InstanceOrComplain() {
    if (!Instance()) {
        CheatMessages::Display("No tips tracker instance");
    }
    return Instance();
}

void TipsTracker::ResetTips() {
    if (const Ref<TipsTracker> tracker = InstanceOrComplain()) {
        tracker->ResetAllTips();
    }
}

void TipsTracker::UnlockTips() {
    if (const Ref<TipsTracker> tracker = InstanceOrComplain()) {
        tracker->UnlockAllTips();
    }
}

void TipsTracker::ShowTips() {
    if (const Ref<TipsTracker> tracker = InstanceOrComplain()) {
        CheatMessages::Display(tracker->GetTipsStatus(), kReportDuration);
    }
}

void TipsTracker::ShowTipsQueue() {
    if (const Ref<TipsTracker> tracker = Instance()) {
        CheatMessages::Display(tracker->GetQueueStatus(), kReportDuration);
        LogInfo(tracker->GetQueueStatus());
    }
}

void TipsTracker::ResetTipsAndSendCheckout() {
    if (const Ref<TipsTracker> tracker = Instance()) {
        tracker->ResetAllTips();
        GameEventSystem::Events().endCheckoutSerie.Invoke(1);
    }
}

void TipsTracker::ResetTip(Ref<TipDefinition> tip) {
    if (const Ref<TipsTracker> tracker = Instance(); tracker && tip->Done()) {
        tip->Reset();
        tip->Init(tracker);
    }
}
