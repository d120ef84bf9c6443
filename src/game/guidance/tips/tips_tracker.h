#pragma once

#include "framework/core/components/singleton.h"

class ITickableTip;
class MiniGame;
class TipDefinition;

/// Arms the tips, and shows one at a time, in the order in which they were asked for. The back key is off
/// meanwhile.
class TipsTracker : public Singleton<TipsTracker> {
public:
    static void Describe(Type<TipsTracker>& type);

    /// Sorted by name.
    const std::vector<Ref<TipDefinition>>& Tips();
    /// `openAction` runs when it is this request's turn, which may be inside the call. The names are for the
    /// debug menu.
    void RequestOpen(Action<> openAction, std::string caller, std::string actionName = "Open");
    /// The open tip has closed.
    void Seen();
    /// What is being shown now; empty when nothing is.
    std::shared_ptr<const void> Head() const { return openRequests.empty() ? nullptr : openRequests.front(); }
    /// The pop-up of that request is gone unseen: the queue moves on, if it still shows that request.
    void Release(const std::shared_ptr<const void>& request);
    void ClearRequests();

    void ResetAllTips();
    void UnlockAllTips();
    std::string GetTipsStatus();
    std::string GetQueueStatus() const;

    // Debug commands.
    static void ResetTips();
    static void UnlockTips();
    static void ShowTips();
    static void ShowTipsQueue();
    static void ResetTipsAndSendCheckout();
    static void ResetTip(Ref<TipDefinition> tip);

protected:
    void OnCreate() override;
    void OnEnable() override { ArmTips(); }
    void OnDestroy() override;

private:
    struct Request {
        std::string ToString() const { return caller + "." + actionName + "() " + status; }

        Action<> action;
        std::string caller;
        std::string actionName;
        std::string status = "Pending";
    };

    /// Says so on screen if there is none.
    static Ref<TipsTracker> InstanceOrComplain();

    void ArmTips();
    Routine TickTips();
    void GrantOpen();
    /// Opens the head of the queue once the player has answered what the game says of its saves, and once the
    /// tips that are closing have left the stack.
    Routine GrantWhenClear();
    void OnMiniGameOpening(Ref<MiniGame> game) { currentGame = std::move(game); }
    void OnMiniGameClosed(Ref<MiniGame> game);

    std::vector<Ref<ITickableTip>> tipsToTick;
    RoutineHandle tracking;
    RoutineHandle waitingToGrant;
    std::optional<std::vector<Ref<TipDefinition>>> _tips;
    std::vector<std::shared_ptr<Request>> history;
    std::deque<std::shared_ptr<Request>> openRequests;  ///< The head is the one that is shown.
    Ref<MiniGame> currentGame;
    bool rerunHead = false;  ///< A closing minigame asked for the head to run again, which waits to be clear.
};
