#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// Hands files to the player to pass on. A desktop has no chooser of apps, so each is copied into "shared" in
/// the data folder, under a name that is still free.
class ShareSheet {
public:
    /// A failure is logged.
    static void Share(const std::filesystem::path& file, std::string_view contentType);
};

}  // namespace engine
