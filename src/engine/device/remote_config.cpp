#include "engine/device/remote_config.h"

#include <thread>

#include "engine/core/time.h"
#include "engine/data/content_files.h"
#include "engine/data/node.h"
#include "engine/device/host_bridge.h"

namespace engine {
namespace {

constexpr const char* kFile = "services/remote_config.json";

bool appStarted = false;

Node ReadService() {
    return Node::Parse(ContentFiles::Read(kFile).value_or("{}"), kFile);
}

/// What the file says goes wrong at a step: "error", "nothing", or "" when it works.
std::string TroubleAt(std::string_view step) {
    const Node service = ReadService();
    const Node* troubles = service.Find("trouble");
    const Node* trouble = troubles ? troubles->Find(step) : nullptr;
    return trouble ? trouble->AsString() : "";
}

/// Whether the step gives anything. Throws if it is to fail.
bool Answers(const std::string& step) {
    const std::string trouble = TroubleAt(step);
    if (trouble == "error") {
        throw HostError("The remote configuration failed at " + step);
    }
    return trouble.empty();
}

std::map<std::string, std::string> ReadValues() {
    std::map<std::string, std::string> values;
    const Node service = ReadService();
    if (const Node* listed = service.Find("values")) {
        for (const Node& member : listed->AsMap()) {
            values[member.Key()] = member.AsString();
        }
    }
    return values;
}

}  // namespace

void RemoteConfig::Fetch::AddCompletionListener(const std::function<void(const Fetch&)>& listener) const {
    if (completes) {
        // Waiting for the thread keeps runs repeatable.
        std::thread(listener, std::cref(*this)).join();
    }
}

bool RemoteConfig::Fetch::Activated() const {
    return Answers("outcome") && activated;
}

std::optional<std::string> RemoteConfig::Fetch::Error() const {
    return Answers("outcome") ? error : std::nullopt;
}

bool RemoteConfig::GetApp() {
    if (!appStarted) {
        throw HostError("The remote configuration's client has not been started");
    }
    return Answers("app");
}

bool RemoteConfig::StartApp(const std::string& activity) {
    appStarted = !activity.empty() && Answers("app");
    return appStarted;
}

RemoteConfig* RemoteConfig::Instance() {
    static RemoteConfig service;
    return appStarted && Answers("instance") ? &service : nullptr;
}

void RemoteConfig::SetMinimumFetchInterval(int64_t seconds) {
    minimumInterval = seconds;
}

RemoteConfig::Fetch RemoteConfig::FetchAndActivate() {
    Fetch fetch;
    const std::string trouble = TroubleAt("fetch");
    const double now = Time::RealSinceStart();
    if (trouble == "error") {
        fetch.error = "The service cannot be reached";
    } else if (!trouble.empty()) {
        fetch.completes = false;
    } else if (!lastFetch || now - *lastFetch >= static_cast<double>(minimumInterval)) {
        lastFetch = now;
        const auto before = std::exchange(values, ReadValues());
        fetch.activated = before != values;
    }
    return fetch;
}

std::optional<RemoteConfig::Entry> RemoteConfig::GetValue(const std::string& key) const {
    if (!Answers("value")) {
        return std::nullopt;
    }
    const auto found = values.find(key);
    return found == values.end() ? Entry() : Entry{Source::Remote, found->second};
}

}  // namespace engine
