#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// How the game starts, with or without a window.
struct LaunchOptions {
    std::filesystem::path dataFolder;
    /// On top of the shipped content.
    std::vector<std::filesystem::path> contentFolders;
    uint64_t seed = 1;
};

/// Opens the content and the saves, and asks for the first scene; false if there is none.
bool Launch(const LaunchOptions& options);
/// Ends the game and writes what is still unsaved.
void ShutDown();

/// Reads "1280x720".
std::optional<Vector2Int> ParseSize(std::string_view text);

}  // namespace engine
