/*
 * Passes each log line to standard error, if its level is high enough, and then to the listeners
 * in the order in which they registered. The state is one shared object behind a lock, which is
 * held while handlers run.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <optional>
#include <vector>

namespace engine {
namespace {

struct LogState {
    // Recursive, because a handler may itself log or create a listener on the same thread.
    std::recursive_mutex lock;
    std::vector<LogListener*> listeners;
    // Empty means that nothing is printed, not even errors.
    std::optional<LogLevel> printed = LogLevel::Warning;
    std::atomic<bool> debugWritten = false;
};

// Never freed: static objects and other threads may log while the process exits.
LogState& State() {
    static auto* state = new LogState;
    return *state;
}

}  // namespace

std::string_view NameOf(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        default:
            return "error";
    }
}

void WriteLog(LogLevel level, std::string_view text) {
    LogState& state = State();
    // Tested before locking, so that unwanted debug lines stay cheap; hence the flag is atomic.
    if (level == LogLevel::Debug && !state.debugWritten) {
        return;
    }
    std::scoped_lock guard(state.lock);
    if (state.printed && level >= *state.printed) {
        std::fputs(Format("{}: {}\n", NameOf(level), text).c_str(), stderr);
    }
    // Goes by index and rereads the size, since a handler that adds a listener may reallocate the
    // vector. The new listener then hears this line too.
    for (size_t i = 0; i < state.listeners.size(); ++i) {
        state.listeners[i]->handler(level, text);
    }
}

void LogDebug(std::string_view text) {
    WriteLog(LogLevel::Debug, text);
}

void LogInfo(std::string_view text) {
    WriteLog(LogLevel::Info, text);
}

void LogWarning(std::string_view text) {
    WriteLog(LogLevel::Warning, text);
}

void LogError(std::string_view text) {
    WriteLog(LogLevel::Error, text);
}

void SetPrintedLogLevel(LogLevel level) {
    std::scoped_lock guard(State().lock);
    State().printed = level;
}

void WriteDebugLog(bool written) {
    State().debugWritten = written;
}

bool DebugLogWritten() {
    return State().debugWritten;
}

void StopPrintingLog() {
    std::scoped_lock guard(State().lock);
    State().printed.reset();
}

LogListener::LogListener(Handler handler) : handler(std::move(handler)) {
    std::scoped_lock guard(State().lock);
    State().listeners.push_back(this);
}

LogListener::~LogListener() {
    // Waits for a line that another thread is delivering, so that its handler is not destroyed in
    // mid-call.
    std::scoped_lock guard(State().lock);
    std::erase(State().listeners, this);
}

}  // namespace engine
