#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

/// A remote-configuration service, answered by the content file "services/remote_config.json" (which says how
/// to make each step fail). Any call may throw a `HostError`.
class RemoteConfig {
public:
    enum class Source { Static, Default, Remote };

    struct Entry {
        Source source = Source::Static;
        std::string text;
    };

    /// A fetch under way.
    class Fetch {
    public:
        /// `listener` is called on another thread once the fetch has completed.
        void AddCompletionListener(const std::function<void(const Fetch&)>& listener) const;
        bool IsSuccessful() const { return !error; }
        /// Whether it changed the values.
        bool Activated() const;
        /// Why it failed, if it did.
        std::optional<std::string> Error() const;

    private:
        friend class RemoteConfig;

        bool completes = true;
        bool activated = false;
        std::optional<std::string> error;
    };

    /// Whether the client is there. Throws until it has been started.
    static bool GetApp();
    /// False if the client cannot be started.
    static bool StartApp(const std::string& activity);
    /// Null if the service is not to be had.
    static RemoteConfig* Instance();

    /// A fetch within this much real time of the last one keeps the values.
    void SetMinimumFetchInterval(int64_t seconds);
    Fetch FetchAndActivate();
    /// An unknown key has an empty static entry.
    std::optional<Entry> GetValue(const std::string& key) const;

private:
    static constexpr int64_t kDefaultInterval = 12 * 60 * 60;

    int64_t minimumInterval = kDefaultInterval;  ///< Seconds.
    std::optional<double> lastFetch;             ///< Real seconds since the start.
    std::map<std::string, std::string> values;
};

}  // namespace engine
