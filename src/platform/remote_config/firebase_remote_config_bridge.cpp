/*
 * Starts one Firebase Remote Config fetch and reads string values with a fallback. Initialize
 * makes sure that the Firebase app exists, then starts the fetch and returns without waiting. The
 * completion listener later records the outcome in atomic flags on the service's thread. GetString
 * does not wait for that, so callers that need freshly fetched values should check IsFetchComplete
 * first.
 */
#include "platform/remote_config/firebase_remote_config_bridge.h"

#include "engine/core/log.h"
#include "engine/device/host_bridge.h"
#include "engine/device/remote_config.h"

using namespace engine;

namespace {

std::string Tagged(const std::string& text) {
    return "[FirebaseRemoteConfigBridge] " + text;
}

// A HostError from GetApp is taken to mean that no app exists yet, and one is started. An error
// thrown by StartApp is not caught here but in Initialize.
bool EnsureApp(const std::string& activity) {
    try {
        return RemoteConfig::GetApp();
    } catch (const HostError&) {
        LogWarning(Tagged("Firebase not initialized yet, attempting to initialize..."));
        return RemoteConfig::StartApp(activity);
    }
}

void LogSuccess(const RemoteConfig::Fetch& task) {
    LogInfo(Tagged("Firebase Remote Config fetch successful"));
    try {
        // False does not mean that the fetch failed; Firebase also reports it when the fetched
        // values were already active. An exception while reading the result is only logged, so
        // that it does not escape into the service's thread.
        LogInfo(Tagged(Format("Config activated: {}", task.Activated() ? "True" : "False")));
    } catch (const std::exception& error) {
        LogWarning(Tagged(Format("Could not get activation result: {}", error.what())));
    }
}

void LogFailure(const RemoteConfig::Fetch& task) {
    LogWarning(Tagged("Firebase Remote Config fetch failed"));
    try {
        if (const std::optional<std::string> message = task.Error()) {
            LogError(Tagged("Fetch error: " + *message));
        }
    } catch (const std::exception& error) {
        LogWarning(Tagged(Format("Could not get exception details: {}", error.what())));
    }
}

std::string_view SourceName(RemoteConfig::Source source) {
    switch (source) {
        case RemoteConfig::Source::Static:
            return "STATIC";
        case RemoteConfig::Source::Default:
            return "DEFAULT";
        default:
            return "REMOTE";
    }
}

// Returns nothing for a missing service, a missing entry or an empty text, which GetString turns
// into the caller's default. A configured empty string therefore cannot be told from an absent
// one.
std::optional<std::string> ReadValue(const std::string& key) {
    const RemoteConfig* service = RemoteConfig::Instance();
    if (!service) {
        LogWarning(Tagged("Remote Config instance is null"));
        return std::nullopt;
    }
    const std::optional<RemoteConfig::Entry> value = service->GetValue(key);
    if (!value) {
        LogWarning(Tagged(Format("Could not get value object for key '{}'", key)));
        return std::nullopt;
    }
    LogInfo(Tagged(Format("Key '{}' source: {}, value: '{}'", key, SourceName(value->source), value->text)));
    if (value->text.empty()) {
        LogInfo(Tagged(Format("Key '{}' is empty, using default", key)));
        return std::nullopt;
    }
    return value->text;
}

}  // namespace

/// Hears the end of the fetch, on the service's thread.
struct FirebaseRemoteConfigBridge::CompletionListener {
    static void onComplete(const RemoteConfig::Fetch& task) {
        // The outcome is stored before the completion flag, so a thread that sees the fetch
        // complete also sees its result.
        _fetchSucceeded = task.IsSuccessful();
        _fetchComplete = true;
        if (_fetchSucceeded) {
            LogSuccess(task);
        } else {
            LogFailure(task);
        }
    }
};

bool FirebaseRemoteConfigBridge::Initialize() {
    if (_isInitialized) {
        LogInfo(Tagged("Already initialized"));
        return true;
    }
    LogInfo(Tagged("Initializing Firebase Remote Config..."));
    try {
        // If StartFetch returns false or throws, the flag stays false and a later call tries
        // again. Once it is true, further calls start no second fetch, even if the first one fails
        // later.
        _isInitialized = StartFetch();
    } catch (const std::exception& error) {
        LogError(Tagged(Format("Error initializing: {}", error.what())));
    }
    return _isInitialized;
}

bool FirebaseRemoteConfigBridge::StartFetch() {
    if (!EnsureApp(HostBridge::CurrentActivity())) {
        LogError(Tagged("Failed to initialize Firebase"));
        return false;
    }
    RemoteConfig* service = RemoteConfig::Instance();
    if (!service) {
        LogError(Tagged("Failed to get Firebase Remote Config instance"));
        return false;
    }
    // With an interval of zero, recently fetched values do not keep the service from asking the
    // server again.
    service->SetMinimumFetchInterval(0);
    service->FetchAndActivate().AddCompletionListener(CompletionListener::onComplete);
    return true;
}

std::string FirebaseRemoteConfigBridge::GetString(const std::string& key, const std::string& defaultValue) {
    if (!_isInitialized) {
        LogWarning(Tagged("Not initialized, returning default value"));
        return defaultValue;
    }
    try {
        return ReadValue(key).value_or(defaultValue);
    } catch (const std::exception& error) {
        LogError(Tagged(Format("Error getting string: {}", error.what())));
        return defaultValue;
    }
}
