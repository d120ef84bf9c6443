#pragma once

#include <fmt/format.h>

#include <string>

namespace engine {

/// Formats with "{}" fields, checked at compile time.
template <class... Args>
std::string Format(fmt::format_string<Args...> text, Args&&... args) {
    return fmt::vformat(text, fmt::make_format_args(args...));
}

}  // namespace engine
