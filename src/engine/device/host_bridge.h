#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// A failure on the host's side of a call.
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Calls into the classes of the application that hosts the game. On the desktop the content file
/// "services/host.json" answers: for each class and method, true, false, or the arguments that give true.
class HostBridge {
public:
    /// The name of the host's screen in which the game runs.
    static std::string CurrentActivity();
    /// Throws a `HostError` if there is no such class or method.
    static bool CallStaticBool(const std::string& className, const std::string& method,
                               const std::string& argument = "");
};

}  // namespace engine
