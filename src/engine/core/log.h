#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/format.h"

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

/// "debug", "info", "warning" or "error".
std::string_view NameOf(LogLevel level);

/// The log. Any thread may write to it.
void WriteLog(LogLevel level, std::string_view text);
/// Written only while debug lines are asked for (at first they are not): neither printed nor heard otherwise.
void LogDebug(std::string_view text);
void LogInfo(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);

/// Lines below `level` are not printed to standard error (at first, only information is not).
void SetPrintedLogLevel(LogLevel level);
/// Whether `LogDebug` writes its lines at all.
void WriteDebugLog(bool written);
bool DebugLogWritten();
/// For programs that report what they hear through a listener of their own.
void StopPrintingLog();

/// Hears every log line for as long as it lives, on the thread that wrote it and one line at a time.
class LogListener {
public:
    using Handler = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Handler handler);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    friend void WriteLog(LogLevel level, std::string_view text);

    Handler handler;
};

}  // namespace engine
