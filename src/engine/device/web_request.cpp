#include "engine/device/web_request.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>

#include "engine/core/format.h"

namespace engine {
namespace {

constexpr std::string_view kScheme = "http://";
constexpr std::string_view kEndOfHeaders = "\r\n\r\n";
constexpr size_t kLongestHeaders = 64 * 1024;
constexpr timeval kTimeOut{5, 0};

/// An open socket, or -1.
int Connect(const std::string& authority) {
    const size_t colon = authority.find(':');
    const std::string port = colon == std::string::npos ? "80" : authority.substr(colon + 1);
    const addrinfo hints{.ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(authority.substr(0, colon).c_str(), port.c_str(), &hints, &found) != 0) {
        return -1;
    }
    int connection = -1;
    for (const addrinfo* host = found; host && connection < 0; host = host->ai_next) {
        connection = socket(host->ai_family, host->ai_socktype | SOCK_CLOEXEC, host->ai_protocol);
        setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &kTimeOut, sizeof kTimeOut);
        setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &kTimeOut, sizeof kTimeOut);
        if (connection >= 0 && connect(connection, host->ai_addr, host->ai_addrlen) != 0) {
            close(std::exchange(connection, -1));
        }
    }
    freeaddrinfo(found);
    return connection;
}

std::optional<WebResponse> Receive(int connection, size_t mostBytes) {
    std::string received;
    size_t headersEnd = std::string::npos;
    const auto wanted = [&] {
        return headersEnd == std::string::npos ? kLongestHeaders
                                               : headersEnd + kEndOfHeaders.size() + mostBytes;
    };
    for (ssize_t count = 1; count > 0 && received.size() < wanted();) {
        std::array<char, 4096> buffer;
        count = recv(connection, buffer.data(), buffer.size(), 0);
        if (count < 0) {
            return std::nullopt;
        }
        received.append(buffer.data(), count);
        headersEnd = received.find(kEndOfHeaders);
    }
    int status = 0;
    if (headersEnd == std::string::npos || std::sscanf(received.c_str(), "HTTP/%*s %3d", &status) != 1) {
        return std::nullopt;
    }
    return WebResponse{status, received.substr(headersEnd + kEndOfHeaders.size(), mostBytes)};
}

}  // namespace

std::optional<WebResponse> FetchPageStart(std::string_view address, size_t mostBytes) {
    if (!address.starts_with(kScheme) || address.find_first_of(" \r\n") != address.npos) {
        return std::nullopt;
    }
    address.remove_prefix(kScheme.size());
    const std::string authority(address.substr(0, address.find('/')));
    const std::string_view path = address.substr(authority.size());
    // The older protocol, whose answers are never sent in chunks.
    const std::string request =
        Format("GET {} HTTP/1.0\r\nHost: {}\r\n\r\n", path.empty() ? "/" : path, authority);
    const int connection = Connect(authority);
    if (connection < 0) {
        return std::nullopt;
    }
    const bool sent = send(connection, request.data(), request.size(), MSG_NOSIGNAL) == std::ssize(request);
    const std::optional<WebResponse> response = sent ? Receive(connection, mostBytes) : std::nullopt;
    close(connection);
    return response;
}

}  // namespace engine
