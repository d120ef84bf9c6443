#pragma once

#include <string>
#include <string_view>

std::string ToBase64(std::string_view bytes);
/// Throws if `text` is not Base64.
std::string FromBase64(std::string_view text);
