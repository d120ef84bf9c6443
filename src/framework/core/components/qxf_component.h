#pragma once

#include "framework/core/prelude.h"

enum class LogType { Error, Assert, Warning, Log, Exception };

/// The base of nearly all the game's components.
class QXFComponent : public Component {
public:
    /// Logs an error for whatever is wrong with its data. `checkcontent` calls it on components that were
    /// loaded but never created.
    virtual void SanityCheck() {}

    const Ref<Transform>& transformCached() const { return GetTransform(); }
    /// Writes to the log after a grey time stamp.
    static void Log(std::string_view message, LogType logType = LogType::Log);

protected:
    /// Runs `Init`; an override that does not call this one goes without it.
    void OnStart() override;
    /// Set-up that runs once, at the start, and may take several frames.
    virtual Routine Init() { return {}; }
};
