#pragma once

#include <functional>
#include <string>
#include <utility>

/// Collects the callbacks that a test's probes hear, and lets the test act inside one of them.
class Journal {
public:
    static void Note(const std::string& entry) {
        line += (line.empty() ? "" : " ") + entry;
        if (action && entry == awaited) {
            std::exchange(action, {})();
        }
    }

    /// Runs `what` once, inside the next callback that notes `entry`.
    static void Inside(std::string entry, std::function<void()> what) {
        awaited = std::move(entry);
        action = std::move(what);
    }

    /// The entries since the last call, as one line.
    static std::string Take() { return std::exchange(line, {}); }

private:
    static inline std::string line;
    static inline std::string awaited;
    static inline std::function<void()> action;
};
