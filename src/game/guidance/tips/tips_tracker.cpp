#include "game/guidance/tips/tips_tracker.h"

#include "engine/data/describe.h"
#include "framework/core/events/game_event_system.h"
#include "framework/services/windows/escape_input_check.h"

namespace {

void EnableBackKey(bool enabled) {
    if (const Ref<EscapeInputCheck> backKey = EscapeInputCheck::Instance()) {
        backKey->SetEnabled(enabled);
    }
}

}  // namespace

REGISTER_TYPE(TipsTracker);

void TipsTracker::OnEnable() {
    GameEventSystem::Context(this)->onClearLevel.AddListener({this, &TipsTracker::ClearRequests});
}

void TipsTracker::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void TipsTracker::RequestOpen(Action<> openAction, std::string caller) {
    openRequests.push_back(std::make_shared<Request>(std::move(openAction), std::move(caller)));
    if (openRequests.size() == 1) {
        GrantOpen();
    }
}

void TipsTracker::GrantOpen() {
    EnableBackKey(false);
    const std::shared_ptr<Request> request = openRequests.front();
    request->status = "Opening";
    request->action();
    request->status = "Opened";
}

void TipsTracker::Seen() {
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

void TipsTracker::ClearRequests() {
    if (!std::exchange(openRequests, {}).empty()) {
        EnableBackKey(true);
    }
}
