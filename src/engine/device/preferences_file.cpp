#include "engine/device/preferences_file.h"

#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cstdlib>
#include <fstream>

#include "engine/core/format.h"

namespace engine {
namespace {

/// Bytes. SQLite would take the shortest files for new ones, and write over them.
constexpr uintmax_t kSmallestFile = 512;
constexpr std::string_view kFileMark{"SQLite format 3\0", 16};
constexpr size_t kPageSizeAt = 16;
constexpr uintmax_t kLargestPage = 65536;

/// Bytes; none for a file that does not begin as a save file does, which SQLite itself refuses.
std::optional<uintmax_t> PageSizeOf(const std::filesystem::path& path) {
    std::array<char, kPageSizeAt + 2> header{};
    std::ifstream file(path, std::ios::binary);
    if (!file.read(header.data(), header.size()) ||
        std::string_view(header.data(), kFileMark.size()) != kFileMark) {
        return std::nullopt;
    }
    const unsigned size =
        (static_cast<uint8_t>(header[kPageSizeAt]) << 8U) | static_cast<uint8_t>(header[kPageSizeAt + 1]);
    // The largest size does not fit in two bytes, and is written as 1.
    const uintmax_t pageSize = size == 1 ? kLargestPage : size;
    if (!std::has_single_bit(pageSize) || pageSize < kSmallestFile) {
        return std::nullopt;
    }
    return pageSize;
}

/// NaN is stored as NULL, and reads back as this one NaN.
bool IsSame(const Preference& first, const Preference& second) {
    const auto* firstFloat = std::get_if<float>(&first);
    const auto* secondFloat = std::get_if<float>(&second);
    if (firstFloat && secondFloat) {
        return std::bit_cast<uint32_t>(*firstFloat) == std::bit_cast<uint32_t>(*secondFloat);
    }
    return first == second;
}

int Check(int result) {
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
        throw DamagedFileError(sqlite3_errstr(result));
    }
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
        throw std::runtime_error(sqlite3_errstr(result));
    }
    return result;
}

}  // namespace

class PreferencesFile::Statement {
public:
    Statement(PreferencesFile& file, const char* sql) {
        Check(sqlite3_prepare_v2(file.database.get(), sql, -1, &statement, nullptr));
    }
    ~Statement() { sqlite3_finalize(statement); }

    bool Step() { return Check(sqlite3_step(statement)) == SQLITE_ROW; }
    void Reset() { sqlite3_reset(statement); }
    void Bind(int index, int value) { Check(sqlite3_bind_int(statement, index, value)); }
    /// SQLite stores NaN as NULL.
    void Bind(int index, float value) { Check(sqlite3_bind_double(statement, index, value)); }
    void Bind(int index, const std::string& value) {
        Check(sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    std::string Text(int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return {text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, column))};
    }

    Preference Value(int column) {
        switch (sqlite3_column_type(statement, column)) {
            case SQLITE_INTEGER:
                if (std::in_range<int>(sqlite3_column_int64(statement, column))) {
                    return sqlite3_column_int(statement, column);
                }
                [[fallthrough]];
            case SQLITE_FLOAT:
                return static_cast<float>(sqlite3_column_double(statement, column));
            case SQLITE_NULL:
                return std::numeric_limits<float>::quiet_NaN();
            default:
                return Text(column);
        }
    }

private:
    sqlite3_stmt* statement = nullptr;
};

PreferencesFile::PreferencesFile() : database(nullptr, sqlite3_close) {}

PreferencesFile::PreferencesFile(const std::filesystem::path& path) : database(nullptr, sqlite3_close) {
    if (!std::filesystem::exists(path)) {
        Create(path);
    } else if (std::filesystem::file_size(path) < kSmallestFile) {
        throw DamagedFileError("it is cut short");
    } else if (IsCutShort(path)) {
        throw CutShortError("it is cut short");
    }
    // These inherit the permissions of a read-only file, and would go on blocking it once it is writable.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code absent;
        std::filesystem::permissions(path.native() + suffix, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add, absent);
    }
    Connect(path);
}

void PreferencesFile::Create(const std::filesystem::path& path) {
    const std::string draft = path.native() + ".new";
    // A log that has outlived its file must not be replayed into the new one.
    for (const char* suffix : {"-wal", "-shm", ".new", ".new-wal", ".new-shm", ".new-journal"}) {
        std::filesystem::remove(path.native() + suffix);
    }
    Connect(draft);
    database.reset();
    std::filesystem::rename(draft, path);
}

void PreferencesFile::Connect(const std::filesystem::path& path) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.c_str(), &opened);
    database.reset(opened);
    Check(result);
    // With a write-ahead log, a commit needs no wait for the disk and still survives the process.
    Execute("PRAGMA journal_mode = WAL");
    Execute("PRAGMA synchronous = NORMAL");
    Execute("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

PreferenceMap PreferencesFile::ReadWithoutWriting(const std::filesystem::path& path) {
    if (!std::filesystem::exists(path)) {
        return {};
    }
    if (IsCutShort(path)) {
        return ReadWhatIsWhole(path);
    }
    PreferencesFile file;
    try {
        file.ConnectToRead(path.native(), SQLITE_OPEN_READONLY);
        return file.ReadAll();
    } catch (const DamagedFileError&) {
        throw;
    } catch (const std::runtime_error&) {
        // Even reading a file with a log needs an index beside it, which cannot be written: read the file as
        // if nothing else could change it.
        std::string name = "file:";
        for (const char letter : path.native()) {
            name += letter == '%'   ? "%25"
                    : letter == '?' ? "%3f"
                    : letter == '#' ? "%23"
                                    : std::string(1, letter);
        }
        file.ConnectToRead(name + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        return file.ReadAll();
    }
}

bool PreferencesFile::IsCutShort(const std::filesystem::path& path) {
    const std::optional<uintmax_t> pageSize = PageSizeOf(path);
    std::error_code absent;
    const uintmax_t size = std::filesystem::file_size(path, absent);
    return pageSize && !absent && size % *pageSize != 0;
}

PreferenceMap PreferencesFile::ReadWhatIsWhole(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    const uintmax_t pageSize = PageSizeOf(path).value_or(kSmallestFile);
    const uintmax_t wholeSize = (bytes.size() + pageSize - 1) / pageSize * pageSize;
    // A value is kept only if it reads the same whatever the missing bytes were.
    std::optional<PreferenceMap> kept;
    for (const char missing : {'\x00', '\xff'}) {
        std::string padded = bytes;
        padded.resize(wholeSize, missing);
        const PreferenceMap read = ReadRowsOf(path, padded);
        if (!kept) {
            kept = read;
        }
        std::erase_if(*kept, [&](const auto& entry) {
            const auto found = read.find(entry.first);
            return found == read.end() || !IsSame(found->second, entry.second);
        });
    }
    return *kept;
}

PreferenceMap PreferencesFile::ReadRowsOf(const std::filesystem::path& path, const std::string& bytes) {
    // A copy, with the log beside it, which SQLite may write to; the file itself stays as it is. The copy
    // lies in a folder made for it alone, since a name that others could guess in the shared temporary folder
    // could be made beforehand as a link to some other file, which the copy would then overwrite.
    std::string folder = (std::filesystem::temp_directory_path() / "kessa-reading-XXXXXX").native();
    if (!mkdtemp(folder.data())) {
        return {};
    }
    const std::filesystem::path copy = std::filesystem::path(folder) / "reading.db";
    const auto removeCopy = [&folder] {
        std::error_code absent;
        std::filesystem::remove_all(folder, absent);
    };
    PreferenceMap values;
    try {
        std::ofstream(copy, std::ios::binary) << bytes;
        if (std::filesystem::exists(path.native() + "-wal")) {
            std::filesystem::copy_file(path.native() + "-wal", copy.native() + "-wal");
        }
        PreferencesFile file;
        file.ConnectToRead(copy.native(), SQLITE_OPEN_READWRITE);
        // A damaged row ends a scan: one from each end reaches the rows on both sides of it.
        for (const char* sql : {"SELECT key, value FROM preferences ORDER BY key",
                                "SELECT key, value FROM preferences ORDER BY key DESC"}) {
            try {
                for (Statement rows(file, sql); rows.Step();) {
                    values.try_emplace(rows.Text(0), rows.Value(1));
                }
            } catch (const std::runtime_error&) {
            }
        }
    } catch (const std::exception&) {
        // Whatever was read before the damage stands.
    }
    removeCopy();
    return values;
}

void PreferencesFile::ConnectToRead(const std::string& name, int flags) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
    database.reset(opened);
    Check(result);
}

PreferenceMap PreferencesFile::ReadAll() {
    Statement check(*this, "PRAGMA quick_check");
    if (!check.Step() || check.Text(0) != "ok") {
        throw DamagedFileError("it fails its own check");
    }
    PreferenceMap values;
    for (Statement rows(*this, "SELECT key, value FROM preferences"); rows.Step();) {
        values[rows.Text(0)] = rows.Value(1);
    }
    return values;
}

void PreferencesFile::Write(const PreferenceMap& values, const std::set<std::string>& changed) {
    Execute("BEGIN IMMEDIATE");
    try {
        Statement store(*this, "INSERT OR REPLACE INTO preferences VALUES (?, ?)");
        Statement erase(*this, "DELETE FROM preferences WHERE key = ?");
        for (const std::string& key : changed) {
            const auto found = values.find(key);
            Statement& statement = found != values.end() ? store : erase;
            statement.Bind(1, key);
            if (found != values.end()) {
                std::visit([&](const auto& value) { statement.Bind(2, value); }, found->second);
            }
            statement.Step();
            statement.Reset();
        }
        Execute("COMMIT");
    } catch (...) {
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PreferencesFile::CopyTo(const std::filesystem::path& path) {
    Statement copy(*this, "VACUUM INTO ?");
    copy.Bind(1, path.native());
    copy.Step();
}

void PreferencesFile::Execute(const char* sql) {
    Check(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr));
}

}  // namespace engine
