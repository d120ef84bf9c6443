#pragma once

#include "framework/core/components/singleton.h"
#include "framework/core/events/core_event.h"
#include "framework/services/debug/debug_utils.h"

/// Records events for a developer who calls it; the game itself does not.
class GameLog : public Singleton<GameLog> {
public:
    struct EventLog {
        /// Whether the event's or the payload's name contains `s`, whatever the case.
        bool Contains(std::string_view s) const;

        std::string time;
        std::string name;
        Ref<CoreEventBase> evt;
        Value payload;
        std::string payloadName;
        std::vector<DebugUtils::Source> callstack;
    };

    void LogEvent(const CoreEventBase& event, const std::string& eventName) {
        LogEventPayLoad(event, {}, eventName);
    }
    void LogEventPayLoad(const CoreEventBase& event, const Value& payload, const std::string& eventName);
    const std::vector<EventLog>& Logs() const { return logs; }

    // These serve an editor, and the game has none.
    void Register(bool /*remove*/) {}
    void OnPrefChange(std::string_view /*prefName*/) {}

    static inline bool activeLogs = false;

protected:
    void OnDestroy() override;

private:
    std::vector<EventLog> logs;
};
