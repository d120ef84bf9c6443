#pragma once

#include <functional>
#include <string_view>

/// The event core's log, which can be replaced or, with an empty function, silenced.
class CoreDebug {
public:
    using Function = std::function<void(std::string_view)>;

    static void Log(std::string_view logMsg);
    static void LogWarning(std::string_view logMsg);
    static void LogError(std::string_view logMsg);

    static void SetLogFunction(Function function);
    static void SetLogWarningFunction(Function function);
    static void SetLogErrorFunction(Function function);
    /// Goes back to the engine's log.
    static bool InitLogAction();
};
