#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Short rich-text lines for testers, which the debug menu draws until they expire.
class CheatMessages {
public:
    enum class Position { Top, Bottom, Left, Right, Center };

    struct CheatMessage {
        std::string text;
        float lifeTime = 0;  ///< When it expires, in real seconds since start-up.
    };

    struct DebugMessage {
        std::string text;
        Position position = Position::Top;
    };

    /// Only drawing removes messages, and most players never draw them, so the oldest go beyond this many.
    static constexpr size_t kMostMessages = 200;

    /// `duration` is in real seconds; 0 means `messageDuration`.
    static void Display(std::string_view message, float duration = 0);
    /// Adds to the newest message, whose expiry stays.
    static void Append(std::string_view addendum);
    /// For the next drawing pass only, whatever the duration.
    static void Show(std::string_view message, Position position, float duration = 0);

    /// One drawing pass, with the newest message on the bottom edge.
    static void DrawMessages();

    /// Oldest first.
    static const std::vector<CheatMessage>& Messages() { return messages; }
    static const std::vector<DebugMessage>& DebugMessages() { return debugMessages; }
    /// Ends a drawing pass: removes the messages that have expired, and those meant for one pass.
    static void RemoveDrawn();

    static inline bool enabled = true;
    static inline float messageDuration = 5;  ///< Real seconds.

private:
    static std::vector<CheatMessage> messages;
    static std::vector<DebugMessage> debugMessages;
};
