#pragma once

#include <sys/types.h>
#include <string>

namespace engine {

/// An X server of its own, with no screen behind it, that ends with the test's process.
struct VirtualDisplay {
    /// Its name, such as ":3"; empty if it did not start.
    std::string name;
    pid_t server = 0;
};

/// Starts one with a screen of that many pixels, as WxH.
VirtualDisplay StartVirtualDisplay(const std::string& screen);

}  // namespace engine
