#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What the game remembers between runs: strings, ints and floats by key. A value read as another kind than
/// it was written counts as damaged, and gives the default. Until `Open` is called, and whenever that fails,
/// values live in memory only.
class Preferences {
public:
    /// Holds flushes back for as long as it lives, so that a kill leaves all of its changes or none.
    /// Never keep one across a wait.
    class Transaction {
    public:
        Transaction();
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
    };

    /// What the player is told of, in their language.
    enum class Problem {
        Unreadable,    ///< The file was set aside, and the game starts afresh.
        DamagedValue,  ///< Values were reset, and a copy of the file was kept.
        CannotSave,    ///< Nothing of this run is kept.
        CannotRead,    ///< The file is there, but neither read nor written: the game starts afresh.
        SecondCopy,    ///< Another copy of the game has the saves.
    };

    /// Reads the file in `folder`. One that cannot be read is set aside under another name.
    static void Open(const std::filesystem::path& folder);
    /// Where the saves are: the folder last given to `Open`.
    static std::filesystem::path Folder();
    /// Flushes, closes the file and forgets every value.
    static void Close();
    /// Writes all changes in one transaction. They survive the process being killed once this has returned.
    static void Flush();
    /// What the player must be told about the saves, once, in English; empty while all is well, and once the
    /// game tells the player itself.
    static std::string TakeNotice();
    /// Each problem once since the last call, in the order in which they came.
    static std::vector<Problem> TakeProblems();
    /// From now on, the game tells the player of `TakeProblems` in a dialog of its own.
    static void LeaveTellingToTheGame();
    /// Drops a value that makes no sense. For the first one, it copies the file and tells the player.
    /// It does nothing while there is no file.
    static void DiscardDamaged(std::string_view key);

    static bool Has(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    /// A value of any kind as text.
    static std::optional<std::string> Show(std::string_view key);

    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void Delete(std::string_view key);
    static void DeleteAll();
};

}  // namespace engine
