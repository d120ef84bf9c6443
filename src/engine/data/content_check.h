#pragma once

#include "engine/core/object.h"

namespace engine {

/// Loads all the content without running any of it, and logs what is wrong with it.
class ContentCheck {
public:
    /// Adds a check that is shown every asset and every component of every template and scene.
    /// Both return true, so that they can initialise a static.
    static bool AddForEach(void (*check)(Object& object));
    /// Adds a check that runs once, after the others.
    static bool Add(void (*check)());

    static void Run();
    /// Logs an error about `object`, with the file that is being checked.
    static void Report(const Object& object, std::string_view problem);
};

}  // namespace engine
