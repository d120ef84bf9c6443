#pragma once

#include <string>
#include <vector>

namespace engine {

struct StackFrame {
    std::string module;    ///< The program or library.
    std::string function;  ///< Its name if the module exports it, else its offset, which addr2line resolves.
};

/// The frames of the running thread, from the caller outwards.
std::vector<StackFrame> CallStack();

}  // namespace engine
