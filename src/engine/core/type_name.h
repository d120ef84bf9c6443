#pragma once

#include <string>

namespace engine {

/// A `std::type_info::name()` as it is written in source, without anonymous namespaces.
std::string ReadableTypeName(const char* mangled);

}  // namespace engine
