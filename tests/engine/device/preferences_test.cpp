#include "engine/device/preferences.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/core/random.h"
#include "engine/device/device.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using PreferencesTest = EngineTest;
using testing::HasSubstr;

TEST_F(PreferencesTest, ValuesKeepTheirKindAcrossARestart) {
    const std::string odd("it's\0\xff", 6);
    Preferences::Open(folder);
    Preferences::SetInt("old", 1);
    Preferences::Flush();
    Preferences::DeleteAll();
    Preferences::SetString(odd, odd);
    Preferences::SetString("digits", "12");
    Preferences::SetInt("int", std::numeric_limits<int>::min());
    Preferences::SetFloat("float", 2);
    Preferences::SetFloat("nan", std::nanf(""));
    Preferences::Open(folder);
    EXPECT_EQ(Preferences::GetString(odd), odd);
    EXPECT_EQ(Preferences::GetInt("digits", -1), -1);
    EXPECT_EQ(Preferences::GetInt("int"), std::numeric_limits<int>::min());
    EXPECT_EQ(Preferences::GetFloat("float"), 2);
    EXPECT_TRUE(std::isnan(Preferences::GetFloat("nan")));
    EXPECT_FALSE(Preferences::Has("old"));
}

TEST_F(PreferencesTest, AKilledProcessLosesNoFlushedValue) {
    for (int round = 0; round < 20; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        if (child == 0) {
            Preferences::Open(folder);
            for (int count = 1;; ++count) {
                Preferences::SetInt(Format("{}/{}", round, count), count);
                Preferences::Flush();
                std::ignore = write(pipeEnds[1], &count, sizeof count);
            }
        }
        close(pipeEnds[1]);
        int flushed = 0;
        ASSERT_GT(read(pipeEnds[0], &flushed, sizeof flushed), 0);
        usleep(Random().Range(0, 20000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(pipeEnds[0], &flushed, sizeof flushed) > 0) {
        }
        close(pipeEnds[0]);
        Preferences::Open(folder);
        for (int count = 1; count <= flushed; ++count) {
            ASSERT_EQ(Preferences::GetInt(Format("{}/{}", round, count)), count);
        }
        Preferences::Close();
    }
}

TEST_F(PreferencesTest, AnUnreadableFileIsSetAsideAndNeverOverwritten) {
    for (std::string rubbish : {"first rubbish", "second rubbish"}) {
        WriteContent("preferences.db", rubbish);
        Preferences::Open(folder);
        EXPECT_THAT(Preferences::TakeNotice(), HasSubstr("could not be read"));
        Preferences::SetInt("fresh", 1);
        Preferences::Open(folder);
        EXPECT_EQ(Preferences::GetInt("fresh"), 1);
        Preferences::Close();
    }
    EXPECT_EQ(std::filesystem::file_size(folder / "preferences.db.damaged-1"), 13u);
    EXPECT_EQ(std::filesystem::file_size(folder / "preferences.db.damaged-2"), 14u);
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(PreferencesTest, AFolderThatCannotBeWrittenIsReportedAndTheGameGoesOn) {
    WriteContent("file", "");
    Preferences::Open(folder / "file/saves");
    EXPECT_TRUE(TakeError("Progress cannot be saved"));
    Preferences::SetInt("stars", 3);
    Preferences::Flush();
    EXPECT_EQ(Preferences::GetInt("stars"), 3);
}

TEST_F(PreferencesTest, OnlyWebAndMailLinksAreOpened) {
    Device::OpenLink("https://example.org/?a=1;b");
    Device::OpenLink("/usr/bin/env");
    EXPECT_TRUE(TakeError("is no web or mail address"));
    EXPECT_THAT(Device::OpenedLinks(), testing::ElementsAre("https://example.org/?a=1;b"));
}

}  // namespace
}  // namespace engine
