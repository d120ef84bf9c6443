#pragma once

#include <mutex>

#include "framework/core/prelude.h"

/// Keeps the latest lines of the log from its creation on, and shows them to a tester on request.
class LogViewer : public Component {
public:
    static void Describe(Type<LogViewer>& type);

    /// A debug command. Without a viewer it makes one, which begins empty.
    static void ShowDebugConsole();

protected:
    void OnCreate() override;
    void OnDebugGui() override;
    void OnDestroy() override { listener.reset(); }

private:
    struct Entry {
        LogLevel level;
        std::string text;
    };

    void Add(LogLevel level, std::string_view text);
    void DrawLines(float width);

    std::mutex lock;            ///< The log is written from other threads too.
    std::deque<Entry> entries;  ///< Newest first.
    bool isShown = false;
    Vector2 scrollPosition;
    std::optional<LogListener> listener;
};
