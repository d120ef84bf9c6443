#pragma once

#include <atomic>
#include <string>

/// Fetches the remote configuration once and reads strings from it. Failures are logged, never thrown.
class FirebaseRemoteConfigBridge {
public:
    /// True if the fetch was started, now or before.
    static bool Initialize();
    /// Also true after a fetch that failed.
    static bool IsFetchComplete() { return _fetchComplete; }
    /// The default also stands in for an empty value.
    static std::string GetString(const std::string& key, const std::string& defaultValue);

private:
    struct CompletionListener;

    static bool StartFetch();

    static inline bool _isInitialized = false;
    // These two are written on the service's thread.
    static inline std::atomic<bool> _fetchComplete = false;
    static inline std::atomic<bool> _fetchSucceeded = false;
};
