#pragma once

#include <string>

namespace engine {

/// Strings that can be changed after release. They come from the content file
/// "services/remote_settings.json", which is read on first use.
class RemoteSettings {
public:
    /// Reads them again. A file that cannot be read is logged, and the old values stay.
    static void ForceUpdate();
    static std::string GetString(const std::string& key, const std::string& fallback);
};

}  // namespace engine
