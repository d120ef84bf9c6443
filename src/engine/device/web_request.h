#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct WebResponse {
    int status = 0;
    std::string body;
};

/// Asks for "http://host[:port]/path" and waits for the first `mostBytes` of the page. It follows no
/// redirection and speaks no TLS. None on any failure, or after some seconds of silence.
std::optional<WebResponse> FetchPageStart(std::string_view address, size_t mostBytes);

}  // namespace engine
