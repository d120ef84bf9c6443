#include "engine/data/content_files.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path>& Stack() {
    static auto* folders = new std::vector<fs::path>;
    return *folders;
}

bool StaysInside(const fs::path& path) {
    return path.is_relative() && path.native().find('\0') == std::string::npos &&
           std::ranges::none_of(path, [](const fs::path& step) { return step == ".."; });
}

/// A folder with every link followed; folders stay where they are while the game runs, so each is resolved
/// once it can be.
std::optional<fs::path> CanonicalFolder(const fs::path& folder) {
    static auto* known = new std::map<fs::path, fs::path>;
    if (const auto found = known->find(folder); found != known->end()) {
        return found->second;
    }
    std::error_code absent;
    fs::path resolved = fs::canonical(folder, absent);
    if (absent) {
        return std::nullopt;
    }
    return known->emplace(folder, std::move(resolved)).first->second;
}

/// Whether `place`, with every link followed, still lies in one of the folders: a link inside a folder may
/// lead anywhere on the disk.
bool ResolvesInside(const fs::path& place) {
    std::error_code unresolved;
    const fs::path resolved = fs::canonical(place, unresolved);
    return !unresolved && std::ranges::any_of(Stack(), [&](const fs::path& folder) {
        const std::optional<fs::path> root = CanonicalFolder(folder);
        const fs::path within = root ? resolved.lexically_relative(*root) : fs::path();
        return !within.empty() && *within.begin() != "..";
    });
}

/// The same for a file found at `relative` in `folder`: with no link on the way from the folder, it lies
/// where it was found, and only a link needs the whole walk.
bool ResolvesInside(const fs::path& folder, const fs::path& relative) {
    fs::path step = folder;
    for (const fs::path& part : relative) {
        step /= part;
        std::error_code unreadable;
        if (fs::is_symlink(fs::symlink_status(step, unreadable)) || unreadable) {
            return ResolvesInside(folder / relative);
        }
    }
    return CanonicalFolder(folder).has_value();
}

}  // namespace

void ContentFiles::AddFolder(const fs::path& folder) {
    Stack().push_back(fs::absolute(folder));
}

void ContentFiles::AddShippedFolders() {
    const fs::path beside = fs::read_symlink("/proc/self/exe").parent_path();
    AddFolder(beside / "baked");
    AddFolder(beside / "content");
}

const std::vector<fs::path>& ContentFiles::Folders() {
    return Stack();
}

bool ContentFiles::Exists(std::string_view path) {
    return Locate(path).has_value();
}

std::optional<fs::path> ContentFiles::Locate(std::string_view path) {
    if (!StaysInside(path)) {
        return std::nullopt;
    }
    for (auto folder = Stack().rbegin(); folder != Stack().rend(); ++folder) {
        std::error_code unreadable;
        if (fs::is_regular_file(*folder / path, unreadable)) {
            return ResolvesInside(*folder, path) ? std::optional(*folder / path) : std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<std::string> ContentFiles::Read(std::string_view path) {
    const fs::path place = Locate(path).value_or("");
    std::error_code error;
    const uintmax_t size = fs::file_size(place, error);
    std::ifstream file(place, std::ios::binary);
    if (error || !file) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    bytes.resize(file.read(bytes.data(), std::ssize(bytes)).gcount());
    return bytes;
}

std::vector<std::string> ContentFiles::List(std::string_view folder, std::string_view suffix) {
    if (!StaysInside(folder)) {
        return {};
    }
    std::set<std::string> paths;
    for (const fs::path& root : Stack()) {
        std::error_code absent;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, absent)) {
            if (entry.path().native().ends_with(suffix) && entry.is_regular_file(absent) &&
                ResolvesInside(entry.path())) {
                paths.insert(entry.path().lexically_relative(root).generic_string());
            }
        }
    }
    return {paths.begin(), paths.end()};
}

}  // namespace engine
