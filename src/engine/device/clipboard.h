#pragma once

#include <string>

namespace engine {

/// The desktop's clipboard, or one of the game's own while it has no window.
class Clipboard {
public:
    static std::string Text();
    static void SetText(const std::string& text);
};

}  // namespace engine
