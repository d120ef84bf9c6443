/*
 * Keeps the saved values in a map in memory and writes them to a database file in batches. Setters
 * and deletions change the map and note the key in `changed`; Flush hands those keys to the file,
 * unless a Transaction is open. Open locks the folder and loads the file, and when that fails it
 * falls back to the values that are whole, a fresh file, or values in memory. All of this shares
 * the one Store from State, in which a null `file` means that nothing is written.
 */
#include "engine/device/preferences.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/device/preferences_file.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Store {
    PreferenceMap values;
    // Keys to write at the next flush; one that is no longer in `values` is deleted from the file.
    std::set<std::string> changed;
    std::unique_ptr<PreferencesFile> file;
    fs::path path;
    fs::path folder;
    int folderLock = -1;
    int openTransactions = 0;
    bool hasKeptCopy = false;
    bool flushFails = false;
    bool isToldByTheGame = false;
    std::string notice;
    std::vector<Preferences::Problem> problems;
};

Store& State() {
    // Never destroyed, so that destructors of other static objects can still use it at exit.
    static auto* store = new Store;
    return *store;
}

void Tell(Preferences::Problem problem, const std::string& notice) {
    LogError(notice);
    Store& store = State();
    if (!store.isToldByTheGame) {
        store.notice += (store.notice.empty() ? "" : "\n") + notice;
    }
    if (std::ranges::count(store.problems, problem) == 0) {
        store.problems.push_back(problem);
    }
}

/// False if another process has the folder.
bool LockFolder(const fs::path& folder) {
    // The lock lasts as long as this descriptor is open. O_CLOEXEC keeps it from programs that the
    // game starts, which could otherwise hold the lock after the game has ended.
    State().folderLock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (State().folderLock < 0) {
        throw std::system_error(errno, std::generic_category());
    }
    // Where locking fails for another reason, such as a file system without locks, the game goes
    // on unlocked.
    return flock(State().folderLock, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

std::string UnusedNameBeside(const fs::path& path) {
    std::string aside;
    // With preferences.db.damaged-1 already there, the result is preferences.db.damaged-2.
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = Format("{}.damaged-{}", path.native(), number);
    }
    return aside;
}

fs::path SetAside(const fs::path& path) {
    const std::string aside = UnusedNameBeside(path);
    // SQLite finds the log by the name of its database, so the files must be renamed alike, or the
    // changes in the log are lost to the old file.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (fs::exists(path.native() + suffix)) {
            fs::rename(path.native() + suffix, aside + suffix);
        }
    }
    return aside;
}

void ReadFile(const fs::path& path) {
    auto file = std::make_unique<PreferencesFile>(path);
    // If this throws, State is unchanged and the local `file` is destroyed, so that the caller can
    // move the file on disk.
    State().values = file->ReadAll();
    State().file = std::move(file);
    State().path = path;
}

template <class T>
T Get(std::string_view key, T fallback) {
    const auto found = State().values.find(key);
    if (found == State().values.end()) {
        return fallback;
    }
    if (const T* value = std::get_if<T>(&found->second)) {
        return *value;
    }
    // This may erase the entry, so `found` must not be used after it.
    Preferences::DiscardDamaged(key);
    return fallback;
}

void Set(std::string_view key, Preference value) {
    const auto [entry, isNew] = State().values.try_emplace(std::string(key));
    // A new entry holds the variant's default, which can equal `value`, so it has to count as
    // changed on its own. NaN differs from itself and is noted at each call.
    if (isNew || entry->second != value) {
        entry->second = std::move(value);
        State().changed.insert(entry->first);
    }
}

std::string TextOf(const Preference& value) {
    return std::visit([](const auto& held) { return Format("{}", held); }, value);
}

/// Once the file has them: a player's report of lost progress can be checked against the log, and a run that
/// is killed has said what must outlive it.
void TellWhatWasSaved(const Store& store) {
    for (const std::string& key : store.changed) {
        const auto found = store.values.find(key);
        LogInfo(found == store.values.end() ? Format("Saved without {}", key)
                                            : Format("Saved {} = {}", key, TextOf(found->second)));
    }
}

/// Values that its missing bytes cannot have touched go into a new file, and the rest take their defaults.
void KeepWhatIsWhole(const fs::path& path) {
    // The old file must be out of the way first: ReadFile then finds none at `path` and starts a
    // new one, into which each kept value has to be written.
    const fs::path aside = SetAside(path);
    ReadFile(path);
    Store& store = State();
    store.values = PreferencesFile::ReadWhatIsWhole(aside);
    for (const auto& [key, value] : store.values) {
        store.changed.insert(key);
    }
    // The file set aside serves as the copy, so DiscardDamaged makes no second one.
    store.hasKeptCopy = true;
    Tell(Preferences::Problem::DamagedValue,
         Format(
             "The save file is cut short. What could be read of it is kept, and the rest has been reset. The "
             "old save file is kept as {}.",
             aside.native()));
    Preferences::Flush();
}

}  // namespace

Preferences::Transaction::Transaction() {
    ++State().openTransactions;
}

Preferences::Transaction::~Transaction() {
    --State().openTransactions;
    // Transactions can nest: the count holds back each flush until the outermost one ends.
    Flush();
}

void Preferences::Open(const fs::path& folder) {
    // Writes out and unlocks what was open before, under the same rule as Close: no Transaction
    // may be alive.
    Close();
    State().folder = folder;
    const fs::path path = folder / "preferences.db";
    try {
        fs::create_directories(folder);
        if (!LockFolder(folder)) {
            Tell(Problem::SecondCopy,
                 Format("Another copy of the game is using the saves in {}. This one starts afresh and saves "
                        "nothing.",
                        folder.native()));
            return;
        }
        try {
            ReadFile(path);
        } catch (const CutShortError&) {
            KeepWhatIsWhole(path);
        } catch (const DamagedFileError& error) {
            // SetAside runs while the message is built, and so before ReadFile below looks for a
            // file at the same path.
            Tell(Problem::Unreadable,
                 Format("The save file could not be read ({}). It is kept as {}, and the game starts afresh.",
                        error.what(), SetAside(path).native()));
            ReadFile(path);
        }
    } catch (const std::exception& error) {
        // The player still finds their progress, although nothing of this run is kept.
        try {
            State().values = PreferencesFile::ReadWithoutWriting(path);
            Tell(Problem::CannotSave,
                 Format("Progress cannot be saved in {}: {}", folder.native(), error.what()));
            // ReadWithoutWriting has then returned just the values that are whole, so the player
            // is told of this as well.
            if (PreferencesFile::IsCutShort(path)) {
                Tell(Problem::DamagedValue,
                     Format("The save file is cut short. What could be read of it is kept for this run, and "
                            "the rest has been reset. The file is left as it is in {}.",
                            folder.native()));
            }
        } catch (const std::exception& unread) {
            Tell(Problem::CannotRead,
                 Format("The saves in {} could not be read ({}). They are left as they are, the game starts "
                        "afresh, and nothing of this run is saved.",
                        folder.native(), unread.what()));
        }
    }
}

fs::path Preferences::Folder() {
    return State().folder;
}

void Preferences::Close() {
    // The flush needs the file, and the lock goes last, so that another copy cannot open the saves
    // while this one still writes. With a Transaction alive nothing would be flushed, and the
    // count would start again at 0 below.
    Flush();
    State().file.reset();
    if (State().folderLock >= 0) {
        close(State().folderLock);
    }
    Store& store = State();
    // The temporary takes over what must outlive a close; the other fields return to their
    // defaults.
    store = {.folder = std::move(store.folder),
             .isToldByTheGame = store.isToldByTheGame,
             .notice = std::move(store.notice),
             .problems = std::move(store.problems)};
}

void Preferences::Flush() {
    Store& store = State();
    if (store.openTransactions > 0) {
        return;
    }
    try {
        if (store.file && !store.changed.empty()) {
            store.file->Write(store.values, store.changed);
            TellWhatWasSaved(store);
        }
        // Also reached without a file, when the changes have nowhere to go. A failed write skips
        // this line.
        store.changed.clear();
        // A run of failures is told once; after a success, the next failure is told again.
        store.flushFails = false;
    } catch (const std::exception& error) {
        // The changes are kept for the next try.
        if (!std::exchange(store.flushFails, true)) {
            Tell(Problem::CannotSave, Format("Progress cannot be saved: {}", error.what()));
        }
    }
}

std::string Preferences::TakeNotice() {
    return std::exchange(State().notice, {});
}

std::vector<Preferences::Problem> Preferences::TakeProblems() {
    return std::exchange(State().problems, {});
}

void Preferences::LeaveTellingToTheGame() {
    State().isToldByTheGame = true;
    State().notice.clear();
}

void Preferences::DiscardDamaged(std::string_view key) {
    Store& store = State();
    if (!store.file) {
        return;
    }
    if (!std::exchange(store.hasKeptCopy, true)) {
        try {
            const std::string copy = UnusedNameBeside(store.path);
            // Copied before the deletion can be flushed, so that the copy still holds the damaged
            // value.
            store.file->CopyTo(copy);
            Tell(Problem::DamagedValue,
                 Format(
                     "The saved value '{}' is damaged, and has been reset. The old save file is kept as {}.",
                     key, copy));
        } catch (const std::exception& error) {
            // With no copy made, the file must not be written again; the deletion below then stays
            // in memory.
            store.file.reset();
            Tell(
                Problem::CannotSave,
                Format(
                    "The saved value '{}' is damaged, and the save file cannot be copied ({}). It is left as "
                    "it is, and nothing is saved.",
                    key, error.what()));
        }
    }
    Delete(key);
}

bool Preferences::Has(std::string_view key) {
    return State().values.contains(key);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

int Preferences::GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::optional<std::string> Preferences::Show(std::string_view key) {
    if (!Has(key)) {
        return std::nullopt;
    }
    return TextOf(State().values.find(key)->second);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::Delete(std::string_view key) {
    if (State().values.erase(std::string(key)) > 0) {
        // Noted even if the key was set since the last flush, since the file may hold an older
        // value.
        State().changed.emplace(key);
    }
}

void Preferences::DeleteAll() {
    // The exchange empties the map and hands over the old one, which lives until the loop ends.
    for (const auto& [key, value] : std::exchange(State().values, {})) {
        State().changed.insert(key);
    }
}

}  // namespace engine
