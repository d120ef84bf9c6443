#include "engine/device/shared_library.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>

namespace engine {

SharedLibrary::SharedLibrary(const std::string& name) : file("lib" + name + ".so") {
    const std::filesystem::path beside = std::filesystem::read_symlink("/proc/self/exe").parent_path() / file;
    handle = dlopen(std::filesystem::exists(beside) ? beside.c_str() : file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        throw std::runtime_error("Cannot load " + file + ": " + dlerror());
    }
}

void* SharedLibrary::Export(const std::string& exportName) const {
    void* address = dlsym(handle, exportName.c_str());
    if (!address) {
        throw std::runtime_error(file + " does not export " + exportName);
    }
    return address;
}

}  // namespace engine
