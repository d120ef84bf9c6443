/*
 * Routes three levels of message to three replaceable functions kept in one shared set, which
 * starts out with the engine's log. The hook is looked up on each call, so a replacement counts
 * from the next message on.
 */
#include "framework/core/events/core_debug.h"

#include "engine/core/log.h"

namespace {

struct LogHooks {
    CoreDebug::Function LogFunction = engine::LogInfo;
    CoreDebug::Function LogWarningFunction = engine::LogWarning;
    CoreDebug::Function LogErrorFunction = engine::LogError;
};

// Built at first use, so that a message logged during static initialization finds its hooks ready.
LogHooks& Hooks() {
    static LogHooks hooks;
    return hooks;
}

void CallIfSet(const CoreDebug::Function& function, std::string_view logMsg) {
    // Calling an empty std::function would throw.
    if (function) {
        function(logMsg);
    }
}

}  // namespace

void CoreDebug::Log(std::string_view logMsg) {
    CallIfSet(Hooks().LogFunction, logMsg);
}

void CoreDebug::LogWarning(std::string_view logMsg) {
    CallIfSet(Hooks().LogWarningFunction, logMsg);
}

void CoreDebug::LogError(std::string_view logMsg) {
    CallIfSet(Hooks().LogErrorFunction, logMsg);
}

void CoreDebug::SetLogFunction(Function function) {
    Hooks().LogFunction = std::move(function);
}

void CoreDebug::SetLogWarningFunction(Function function) {
    Hooks().LogWarningFunction = std::move(function);
}

void CoreDebug::SetLogErrorFunction(Function function) {
    Hooks().LogErrorFunction = std::move(function);
}

bool CoreDebug::InitLogAction() {
    // A fresh LogHooks carries its default initializers, so all three replacements are dropped
    // together.
    Hooks() = {};
    return true;
}
