/*
 * Collects the return addresses of the running thread and looks up a module and a name for each
 * through dladdr.
 */
#include "engine/device/call_stack.h"

#include <dlfcn.h>
#include <execinfo.h>

#include "engine/core/format.h"

namespace engine {

std::vector<StackFrame> CallStack() {
    std::array<void*, 128> addresses{};
    const int count = backtrace(addresses.data(), addresses.size());
    std::vector<StackFrame> frames;
    // Entry 0 is CallStack itself.
    for (int i = 1; i < count; ++i) {
        Dl_info info{};
        dladdr(addresses[i], &info);
        // Counted from where the module is loaded, since that address can change from run to run.
        const uintptr_t offset =
            reinterpret_cast<uintptr_t>(addresses[i]) - reinterpret_cast<uintptr_t>(info.dli_fbase);
        frames.push_back({info.dli_fname ? info.dli_fname : "",
                          info.dli_sname ? info.dli_sname : Format("{:#x}", offset)});
    }
    return frames;
}

}  // namespace engine
