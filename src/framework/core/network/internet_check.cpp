/*
 * Fetches the start of the page and reports offline unless the status lies in 200 to 298 and the
 * marker is found, so a different page answering in its place counts as offline.
 */
#include "framework/core/network/internet_check.h"

#include "engine/device/web_request.h"

bool InternetCheck::OffLine() {
    constexpr int kFirstGoodStatus = 200;
    constexpr int kLastGoodStatus = 298;
    constexpr size_t kCharactersRead = 300;
    const std::optional<engine::WebResponse> response = engine::FetchPageStart(pageAddress, kCharactersRead);
    return !response || response->status < kFirstGoodStatus || response->status > kLastGoodStatus ||
           response->body.find(markerText) == std::string::npos;
}
