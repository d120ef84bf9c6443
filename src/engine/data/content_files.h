#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The packaged files: a stack of folders in which a later one overrides an earlier one, file by file.
/// Paths are relative and use '/'. One that would leave its folder finds nothing, and so does one that leads
/// out of every folder through a link.
class ContentFiles {
public:
    static void AddFolder(const std::filesystem::path& folder);
    /// Adds "baked" and "content" from beside the running program.
    static void AddShippedFolders();
    static const std::vector<std::filesystem::path>& Folders();

    static bool Exists(std::string_view path);
    static std::optional<std::filesystem::path> Locate(std::string_view path);
    /// The file's bytes.
    static std::optional<std::string> Read(std::string_view path);
    /// The files in and below `folder` ("" for all) whose names end in `suffix`, sorted.
    static std::vector<std::string> List(std::string_view folder = "", std::string_view suffix = "");
};

}  // namespace engine
