#pragma once

#include <string>

namespace engine {

/// A native library loaded by name. It stays loaded for the rest of the process, as it may run threads.
class SharedLibrary {
public:
    /// For "name", loads "libname.so" from beside the program, or else from the system. Throws if it cannot.
    explicit SharedLibrary(const std::string& name);

    /// Throws if there is no such export.
    template <class Signature>
    Signature* Function(const std::string& exportName) const {
        return reinterpret_cast<Signature*>(Export(exportName));
    }

private:
    void* Export(const std::string& exportName) const;

    std::string file;
    void* handle = nullptr;
};

}  // namespace engine
