#pragma once

#include <deque>

#include "framework/core/components/singleton.h"

/// Shows one tip at a time, in the order in which they were asked for.
class TipsTracker : public Singleton<TipsTracker> {
public:
    /// `openAction` runs when it is this request's turn, which may be inside the call.
    void RequestOpen(Action<> openAction, std::string caller);
    /// The open tip has closed.
    void Seen();
    void ClearRequests();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Request {
        Action<> action;
        std::string caller;
        std::string status = "Pending";
    };

    void GrantOpen();

    std::vector<std::shared_ptr<Request>> history;
    std::deque<std::shared_ptr<Request>> openRequests;  ///< The head is the one that is shown.
};
