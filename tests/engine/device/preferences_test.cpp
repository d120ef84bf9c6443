/*
 * Drives the saved values through restarts, a killed process, damaged files, a full disk and
 * folders that refuse writing, with real files on disk. Preferences is one static store, so a
 * second Open stands for a restart of the game. Many tests spoil the file between Close and Open,
 * then compare what can still be read, which errors and problems were told, and the numbered
 * damaged copies left beside the file. Tests that change the effective user or the file size limit
 * change it for the whole process, and so set it back themselves.
 */
#include "engine/device/preferences.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/core/random.h"
#include "engine/device/device.h"
#include "engine/device/preferences_file.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// Each test meets only the problems that its own files make: those that a test leaves untold outlive its
/// close.
class PreferencesTest : public EngineTest {
protected:
    PreferencesTest() { Preferences::TakeProblems(); }
};
using testing::HasSubstr;

TEST_F(PreferencesTest, ValuesKeepTheirKindAcrossARestart) {
    // Holds a quote, a NUL and a byte that is not valid UTF-8. The length of 6 is needed: without
    // it the string would end at the NUL after four characters.
    const std::string odd("it's\0\xff", 6);
    Preferences::Open(folder);
    Preferences::SetInt("old", 1);
    // Puts "old" into the file first, so that DeleteAll has to remove a stored value and not just
    // a change that was still waiting.
    Preferences::Flush();
    Preferences::DeleteAll();
    Preferences::SetString(odd, odd);
    Preferences::SetString("digits", "12");
    Preferences::SetInt("int", std::numeric_limits<int>::min());
    // A whole number stored as a float has to come back through GetFloat, not turn into an int on
    // the way.
    Preferences::SetFloat("float", 2);
    Preferences::SetFloat("nan", std::nanf(""));
    // No Flush or Close comes before this, so Open itself must see to it that the changes above
    // are kept.
    Preferences::Open(folder);
    EXPECT_EQ(Preferences::GetString(odd), odd);
    EXPECT_EQ(Preferences::GetString("digits"), "12");
    EXPECT_EQ(Preferences::GetInt("int"), std::numeric_limits<int>::min());
    EXPECT_EQ(Preferences::GetFloat("float"), 2);
    // NaN equals nothing, itself included, so EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(Preferences::GetFloat("nan")));
    EXPECT_FALSE(Preferences::Has("old"));
}

TEST_F(PreferencesTest, AKilledProcessLosesNoFlushedValue) {
    // Each round kills at another random moment. The keys begin with the round, so a value left by
    // an earlier round cannot stand in for a lost one.
    for (int round = 0; round < 20; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        // The child never leaves its loop, so it cannot run on into the parent's checks. The
        // signal is what ends it.
        if (child == 0) {
            Preferences::Open(folder);
            for (int count = 1;; ++count) {
                Preferences::SetInt(Format("{}/{}", round, count), count);
                Preferences::Flush();
                // The count is sent after Flush has returned, so each number in the pipe claims
                // that its value is already kept. Sending it earlier would make the parent expect
                // values that were never flushed.
                std::ignore = write(pipeEnds[1], &count, sizeof count);
            }
        }
        // The parent must give up its own writing end, or the draining loop below would wait
        // forever for an end of file.
        close(pipeEnds[1]);
        int flushed = 0;
        // Waits for the first count, so the kill cannot come before anything was flushed. It also
        // fails if the child ends without sending one.
        ASSERT_GT(read(pipeEnds[0], &flushed, sizeof flushed), 0);
        usleep(Random().Range(0, 20000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // Drains the pipe after the child is gone. At the end of the file read leaves the variable
        // alone, so it keeps the last count that was sent.
        while (read(pipeEnds[0], &flushed, sizeof flushed) > 0) {
        }
        close(pipeEnds[0]);
        Preferences::Open(folder);
        // Checks the values up to the last count told. The child may have flushed one more and
        // died before sending it, and that one is not asked for.
        for (int count = 1; count <= flushed; ++count) {
            ASSERT_EQ(Preferences::GetInt(Format("{}/{}", round, count)), count);
        }
        // Closed before the next fork, so that the next child does not inherit open preferences.
        Preferences::Close();
    }
}

TEST_F(PreferencesTest, AnUnreadableFileIsSetAsideAndNeverOverwritten) {
    // Two rounds show that the second copy takes a new number and leaves the first alone. The
    // texts differ in length, 13 and 14 bytes, so the sizes below tell which copy is which.
    for (std::string rubbish : {"first rubbish", "second rubbish"}) {
        WriteContent("preferences.db", rubbish);
        Preferences::Open(folder);
        EXPECT_THAT(Preferences::TakeNotice(), HasSubstr("could not be read"));
        Preferences::SetInt("fresh", 1);
        // Opening again shows that the file made in place of the rubbish is a working one.
        Preferences::Open(folder);
        EXPECT_EQ(Preferences::GetInt("fresh"), 1);
        Preferences::Close();
    }
    EXPECT_EQ(std::filesystem::file_size(folder / "preferences.db.damaged-1"), 13u);
    EXPECT_EQ(std::filesystem::file_size(folder / "preferences.db.damaged-2"), 14u);
    // One error for each rubbish file; opening the fresh file adds none.
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(PreferencesTest, AFileThatIsCutShortIsSetAsideAsItIs) {
    int number = 0;
    // Size 0 belongs here too: an existing but empty file counts as damaged, not as a first start.
    for (const uintmax_t size : {0, 1, 100, 4096, 6000, 12000}) {
        Preferences::Open(folder);
        // Long enough that the file exceeds the largest size above. On a shorter file resize_file
        // would add zeros instead of cutting.
        Preferences::SetString("long", std::string(20000, 'x'));
        Preferences::Close();
        std::filesystem::resize_file(folder / "preferences.db", size);
        Preferences::Open(folder);
        EXPECT_THAT(TakeErrors(), testing::SizeIs(1)) << size;
        EXPECT_FALSE(Preferences::Has("long"));
        EXPECT_EQ(std::filesystem::file_size(folder / Format("preferences.db.damaged-{}", ++number)), size);
    }
}

TEST_F(PreferencesTest, AFileThatEndsWithinAPageKeepsWhatItsMissingBytesCannotHaveTouched) {
    constexpr int kKeys = 20;
    const std::filesystem::path path = folder / "preferences.db";
    for (int cut = 1; cut <= 12; ++cut) {
        Preferences::Open(folder);
        // Clears what the round before has kept, so that each round starts from the same values.
        Preferences::DeleteAll();
        for (int key = 0; key < kKeys; ++key) {
            Preferences::SetInt(Format("level{}", key), 1000 + key);
        }
        Preferences::SetString("name", "Ann");
        Preferences::Close();
        const uintmax_t cutSize = std::filesystem::file_size(path) - cut;
        std::filesystem::resize_file(path, cutSize);

        Preferences::Open(folder);
        EXPECT_TRUE(TakeError("cut short")) << cut;
        EXPECT_EQ(Preferences::TakeProblems(), std::vector{Preferences::Problem::DamagedValue});
        // Each round sets aside one copy, so the number of the copy equals the cut. Its size shows
        // that it was taken before the file was mended.
        EXPECT_EQ(std::filesystem::file_size(folder / Format("preferences.db.damaged-{}", cut)), cutSize);
        EXPECT_EQ(Preferences::GetString("name"), "Ann");
        int kept = 0;
        for (int key = 0; key < kKeys; ++key) {
            const int value = Preferences::GetInt(Format("level{}", key), -1);
            // A value may be lost, which gives the default of -1, but must never come back as
            // another number.
            EXPECT_TRUE(value == -1 || value == 1000 + key) << cut << ": level" << key << " = " << value;
            kept += value == 1000 + key ? 1 : 0;
        }
        // With 20 keys, at least 19 must survive: a cut of up to 12 bytes may cost one value.
        EXPECT_GE(kept, kKeys - 1) << cut;
        // What was kept is whole again.
        Preferences::Open(folder);
        EXPECT_EQ(Preferences::GetString("name"), "Ann");
        EXPECT_TRUE(Preferences::TakeProblems().empty());
    }
}

TEST_F(PreferencesTest, AFileCutShortKeepsWhatItsLogHolds) {
    // As a killed run leaves them: the values in the log, and not yet in the file.
    std::filesystem::create_directories(folder / "killed");
    // Must stay open while the folder is copied, since the log has to be there to be copied with
    // the file. The assertion below makes sure that it was.
    PreferencesFile running(folder / "killed/preferences.db");
    running.Write({{"stars", 3}, {"name", "Ann"}}, {"stars", "name"});
    std::filesystem::copy(folder / "killed", folder / "cut");
    const std::filesystem::path cut = folder / "cut/preferences.db";
    ASSERT_TRUE(std::filesystem::exists(cut.native() + "-wal"));
    // Shortens the file in the copy alone; the log beside it stays whole and can supply both
    // values.
    std::filesystem::resize_file(cut, std::filesystem::file_size(cut) - 1);
    Preferences::Open(folder / "cut");
    EXPECT_TRUE(TakeError("cut short"));
    EXPECT_EQ(Preferences::GetInt("stars"), 3);
    EXPECT_EQ(Preferences::GetString("name"), "Ann");
}

TEST_F(PreferencesTest, SavesThatCanBeNeitherReadNorWrittenSayWhereTheyAre) {
    using std::filesystem::perms;
    constexpr uid_t kNobody = 65534;
    std::filesystem::permissions(folder, perms::all);
    // A folder in place of the file cannot be read as one by any user, so this half needs no
    // change of user.
    std::filesystem::create_directory(folder / "preferences.db");
    Preferences::Open(folder);
    EXPECT_TRUE(TakeError(Format("The saves in {} could not be read", folder.native())));
    EXPECT_EQ(Preferences::TakeProblems(), std::vector{Preferences::Problem::CannotRead});
    EXPECT_EQ(Preferences::Folder(), folder);
    Preferences::Close();
    std::filesystem::remove(folder / "preferences.db");

    // Permissions do not bind the superuser.
    ASSERT_TRUE(getuid() != 0 || seteuid(kNobody) == 0);
    // The file is made after the change of user, so it belongs to the user whom the permissions
    // below are to stop.
    Preferences::Open(folder);
    Preferences::SetInt("stars", 3);
    Preferences::Close();
    std::filesystem::permissions(folder / "preferences.db", perms::none);
    Preferences::Open(folder);
    EXPECT_TRUE(TakeError("could not be read"));
    EXPECT_EQ(Preferences::TakeProblems(), std::vector{Preferences::Problem::CannotRead});
    Preferences::Close();
    std::filesystem::permissions(folder / "preferences.db", perms::owner_read | perms::owner_write);
    Preferences::Open(folder);
    // The value is still there once reading is allowed again, so the unreadable file was neither
    // replaced nor emptied.
    EXPECT_EQ(Preferences::GetInt("stars"), 3);
    Preferences::Close();
    // seteuid leaves the real user as it was, which is what lets the superuser return. For an
    // ordinary user this changes nothing.
    EXPECT_EQ(seteuid(getuid()), 0);
}

TEST_F(PreferencesTest, AFileCutShortInAFolderThatCannotBeWrittenIsToldAsDamaged) {
    using std::filesystem::perms;
    constexpr uid_t kNobody = 65534;
    std::filesystem::permissions(folder, perms::all);
    // Permissions do not bind the superuser.
    ASSERT_TRUE(getuid() != 0 || seteuid(kNobody) == 0);
    constexpr int kKeys = 20;
    Preferences::Open(folder);
    for (int key = 0; key < kKeys; ++key) {
        Preferences::SetInt(Format("level{}", key), 1000 + key);
    }
    Preferences::Close();
    const std::filesystem::path path = folder / "preferences.db";
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 3);
    // Returns to the real user before the folder's permissions change, since just its owner or the
    // superuser may change them.
    ASSERT_EQ(seteuid(getuid()), 0);
    // Files in the folder can still be opened, but none can be created, so there is no place for a
    // damaged copy.
    std::filesystem::permissions(folder, perms::owner_read | perms::owner_exec | perms::group_read |
                                             perms::group_exec | perms::others_read | perms::others_exec);
    ASSERT_TRUE(getuid() != 0 || seteuid(kNobody) == 0);
    Preferences::Open(folder);
    EXPECT_TRUE(TakeError("cannot be saved"));
    EXPECT_TRUE(TakeError("cut short"));
    // Both problems are told, in this order: the missing place to save must not hide the damage.
    EXPECT_EQ(Preferences::TakeProblems(),
              (std::vector{Preferences::Problem::CannotSave, Preferences::Problem::DamagedValue}));
    // The value that the cut reached is lost, and no other.
    int kept = 0;
    for (int key = 0; key < kKeys; ++key) {
        kept += Preferences::GetInt(Format("level{}", key), -1) == 1000 + key ? 1 : 0;
    }
    EXPECT_GE(kept, kKeys - 1);
    Preferences::Close();
    EXPECT_EQ(seteuid(getuid()), 0);
    // An ordinary user could not delete the files in the folder without write permission on it.
    std::filesystem::permissions(folder, perms::all);
}

TEST_F(PreferencesTest, AValueOfTheWrongKindIsToldOnceAndKeptInACopy) {
    Preferences::Open(folder);
    // The kinds are swapped on purpose: the string "12" is later read as an int, and the int 5 as
    // a string. Neither is converted; the reader gets its default.
    Preferences::SetString("stars", "12");
    Preferences::SetInt("name", 5);
    for (int start = 0; start < 2; ++start) {
        Preferences::Open(folder);
        EXPECT_EQ(Preferences::GetInt("stars", -1), -1);
        EXPECT_EQ(Preferences::GetString("name"), "");
    }
    // One error in all: neither the second bad value nor the second start adds another.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("'stars' is damaged")));
    // The copy holds both values with the kinds they were stored in, so nothing is lost by reading
    // them wrongly.
    EXPECT_EQ(PreferencesFile(folder / "preferences.db.damaged-1").ReadAll(),
              (PreferenceMap{{"stars", "12"}, {"name", 5}}));
}

TEST_F(PreferencesTest, ATransactionReachesTheFileAtItsEnd) {
    Preferences::Open(folder);
    // A second reader of the same file, which sees what was really written and not what
    // Preferences holds in memory.
    PreferencesFile file(folder / "preferences.db");
    {
        const Preferences::Transaction outer;
        Preferences::SetInt("stars", 3);
        // Flush must write nothing while a transaction is open.
        Preferences::Flush();
        {
            // The end of an inner transaction must not write either; the outer one decides.
            const Preferences::Transaction inner;
        }
        EXPECT_TRUE(file.ReadAll().empty());
    }
    EXPECT_TRUE(file.ReadAll().contains("stars"));
}

TEST_F(PreferencesTest, OnAFullDiskChangesWaitUntilThereIsRoom) {
    Preferences::Open(folder);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Lowers the soft limit alone. An ordinary process could not raise the hard limit again
    // afterwards.
    const rlimit full{0, usual.rlim_max};
    // Must come before the limit: by default this signal ends the process when a write passes the
    // limit. Ignored, it lets the write fail with an error, much as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    Preferences::SetInt("stars", 3);
    Preferences::Flush();
    // A second failing Flush must neither repeat the error nor drop the waiting change.
    Preferences::Flush();
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("Progress cannot be saved")));
    Preferences::Open(folder);
    EXPECT_EQ(Preferences::GetInt("stars"), 3);
}

TEST_F(PreferencesTest, AReadOnlyFileIsReadAndWorksAgainOnceItIsWritable) {
    using std::filesystem::perms;
    // Permissions do not bind the superuser.
    constexpr uid_t kNobody = 65534;
    std::filesystem::permissions(folder, perms::all);
    ASSERT_TRUE(getuid() != 0 || seteuid(kNobody) == 0);
    Preferences::Open(folder);
    Preferences::SetInt("stars", 3);
    Preferences::Close();

    std::filesystem::permissions(folder / "preferences.db", perms::owner_read);
    Preferences::Open(folder);
    EXPECT_EQ(Preferences::GetInt("stars"), 3);
    Preferences::SetInt("stars", 4);
    Preferences::Close();
    EXPECT_TRUE(TakeError("Progress cannot be saved"));

    std::filesystem::permissions(folder / "preferences.db", perms::owner_read | perms::owner_write);
    Preferences::Open(folder);
    // The 4 could not be saved and ended with its run, so the file still has the 3.
    EXPECT_EQ(Preferences::GetInt("stars"), 3);
    Preferences::SetInt("stars", 5);
    Preferences::Close();
    EXPECT_EQ(seteuid(getuid()), 0);
}

TEST_F(PreferencesTest, AFolderThatCannotBeWrittenIsReportedAndTheGameGoesOn) {
    // A plain file stands where a folder is needed, so the saves folder cannot be created, not
    // even by the superuser.
    WriteContent("file", "");
    Preferences::Open(folder / "file/saves");
    EXPECT_TRUE(TakeError("Progress cannot be saved"));
    Preferences::SetInt("stars", 3);
    Preferences::Flush();
    EXPECT_EQ(Preferences::GetInt("stars"), 3);
}

TEST_F(PreferencesTest, OnlyWebAndMailLinksAreOpened) {
    // The semicolon and question mark mean something to a shell, so the address has to arrive
    // unchanged.
    Device::OpenLink("https://example.org/?a=1;b");
    Device::OpenLink("/usr/bin/env");
    EXPECT_TRUE(TakeError("is no web or mail address"));
    EXPECT_THAT(Device::OpenedLinks(), testing::ElementsAre("https://example.org/?a=1;b"));
}

}  // namespace
}  // namespace engine
