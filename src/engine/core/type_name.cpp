/*
 * Turns a mangled name into its source form with the C++ ABI's demangler, then cuts out anonymous
 * namespaces: `engine::(anonymous namespace)::Pool` becomes `engine::Pool`.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string_view>

namespace engine {

std::string ReadableTypeName(const char* mangled) {
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr);
    // A name that cannot be demangled gives null and is used as it stands.
    std::string name = demangled ? demangled : mangled;
    std::free(demangled);
    constexpr std::string_view kAnonymous = "(anonymous namespace)::";
    for (size_t at = name.find(kAnonymous); at != std::string::npos; at = name.find(kAnonymous)) {
        name.erase(at, kAnonymous.size());
    }
    return name;
}

}  // namespace engine
