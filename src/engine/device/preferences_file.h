#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace engine {

using Preference = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, Preference, std::less<>>;

/// The file is not a save file, or no longer a whole one.
class DamagedFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The file ends within a page. SQLite reads the missing bytes as zeros without a word, so that the last
/// value stored may come back mangled.
class CutShortError : public DamagedFileError {
public:
    using DamagedFileError::DamagedFileError;
};

/// The SQLite file behind `Preferences`. Every failure throws.
class PreferencesFile {
public:
    explicit PreferencesFile(const std::filesystem::path& path);

    /// For a file that cannot be opened for writing (a full disk, a folder that is read-only): writes nothing
    /// beside it, and at worst misses changes that are still in its log.
    static PreferenceMap ReadWithoutWriting(const std::filesystem::path& path);
    /// For a file that is cut short: the values that its missing bytes cannot have touched. Writes nothing.
    static PreferenceMap ReadWhatIsWhole(const std::filesystem::path& path);
    /// Whether the file ends within a page, so that its last values may read back mangled.
    static bool IsCutShort(const std::filesystem::path& path);

    PreferenceMap ReadAll();
    /// Stores the `changed` keys of `values`, and deletes those that it lacks.
    void Write(const PreferenceMap& values, const std::set<std::string>& changed);
    void CopyTo(const std::filesystem::path& path);

private:
    class Statement;

    PreferencesFile();
    void ConnectToRead(const std::string& name, int flags);
    /// The rows that can be read before and after any damage, with `bytes` in place of those of the file at
    /// `path`.
    static PreferenceMap ReadRowsOf(const std::filesystem::path& path, const std::string& bytes);

    /// Under another name until it is whole, so that an empty file is always a damaged one.
    void Create(const std::filesystem::path& path);
    void Connect(const std::filesystem::path& path);
    void Execute(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};

}  // namespace engine
