#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <sstream>

#include "engine/core/random.h"
#include "engine/data/node.h"
#include "engine/device/preferences.h"
#include "engine/device/preferences_file.h"
#include "framework/core/saves/base64.h"
#include "support/engine_test.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kToTheMap =
    "until event mainMenuOpened\nwait 1\ntap Play\nuntil event worldMapOpened\nwait 6\n";

/// A `playtest` that runs beside the test, and is killed with it.
class RunningGame {
public:
    RunningGame(const fs::path& script, const fs::path& saves) {
        const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "playtest";
        const char* arguments[] = {program.c_str(), script.c_str(), "--data-dir", saves.c_str(), nullptr};
        if (posix_spawn(&id, program.c_str(), nullptr, nullptr, const_cast<char**>(arguments), environ) !=
            0) {
            throw std::runtime_error("cannot start playtest");
        }
    }
    ~RunningGame() {
        if (!hasEnded) {
            kill(id, SIGKILL);
            Wait(0);
        }
    }

    /// Copies the saves as a kill at this moment would leave them. False if the game is over.
    bool Snapshot(const fs::path& saves, const fs::path& copy) {
        kill(id, SIGSTOP);
        Wait(WUNTRACED);
        fs::remove_all(copy);
        fs::copy(saves, copy);
        return !hasEnded;
    }
    void Resume() const { kill(id, SIGCONT); }

    testing::AssertionResult Succeeds() {
        if (!hasEnded) {
            Wait(0);
        }
        return testing::AssertionResult(status == 0) << "its wait status is " << status;
    }

private:
    void Wait(int options) {
        waitpid(id, &status, options);
        hasEnded = !WIFSTOPPED(status);
    }

    pid_t id = 0;
    int status = 0;
    bool hasEnded = false;
};

/// What a player would miss, as numbers that only ever grow in the campaign.
using Progress = std::map<std::string, int>;

Progress ProgressIn(const fs::path& saves) {
    Progress progress;
    if (!fs::exists(saves / "preferences.db")) {
        return progress;
    }
    for (const auto& [key, value] : PreferencesFile(saves / "preferences.db").ReadAll()) {
        if (key.ends_with("_result")) {
            const Node result = Node::Parse(FromBase64(std::get<std::string>(value)), key);
            progress["stars"] += result.At("starsReached").AsInt();
        } else if (key.ends_with("_Purchases")) {
            std::istringstream entries(std::get<std::string>(value));
            for (std::string entry; std::getline(entries, entry, ',');) {
                progress["upgrades"] += std::stoi(entry.substr(entry.find(';') + 1));
            }
        } else if (key == "PROFILE_NAME") {
            progress[key + std::get<std::string>(value)] = 1;
        } else if (key.ends_with("_earned") || key.ends_with("_spent") || key == "TotalStars" ||
                   key == "MaxLevelFinished" || key == "PROFILE_COUNT" || key == "playedIntro" ||
                   key == "startedIntro") {
            progress[key] = std::get<int>(value);
        }
    }
    return progress;
}

void ExpectNothingLost(const Progress& before, Progress after) {
    for (const auto& [what, amount] : before) {
        EXPECT_GE(after[what], amount) << what;
    }
}

class SavesTest : public EngineTest {
protected:
    testing::AssertionResult Plays(const std::string& script, const fs::path& data) const {
        WriteContent("script.play", script);
        return RunningGame(folder / "script.play", data).Succeeds();
    }

    /// Starts the game on what a kill left. Returns the progress that was in it.
    Progress Restart(const fs::path& left) const {
        // Reading the saves tidies them, and the game must meet them as they are.
        const fs::path copy = folder / "copy";
        fs::remove_all(copy);
        fs::copy(left, copy);
        Progress found = ProgressIn(copy);
        EXPECT_EQ(found["PlayerMoney_earned"], 100 * found["stars"]);
        EXPECT_TRUE(Plays(found["startedIntro"] ? kToTheMap : "until event levelReady", left));
        ExpectNothingLost(found, ProgressIn(left));
        return found;
    }

    void WinFirstDay() const {
        ASSERT_TRUE(Plays("include " + fs::absolute("tests/play/steps/win_shift.play").native(), saves));
    }

    const fs::path saves = folder / "saves";
};

// KESSA_KILLS asks for more of them.
TEST_F(SavesTest, AKillAtAnyMomentOfTheCampaignLosesNothing) {
    constexpr int kCampaignMicroseconds = 15'000'000;
    const char* asked = std::getenv("KESSA_KILLS");
    const int kills = asked ? std::stoi(asked) : 6;
    for (int done = 0; done < kills && !HasFailure();) {
        fs::remove_all(saves);
        fs::create_directory(saves);
        RunningGame campaign("tests/play/campaign.play", saves);
        for (Progress earlier; done < kills && !HasFailure(); campaign.Resume()) {
            usleep(Random().Range(0, 2 * kCampaignMicroseconds / kills));
            if (!campaign.Snapshot(saves, folder / "left")) {
                ASSERT_TRUE(campaign.Succeeds());
                break;
            }
            Progress now = Restart(folder / "left");
            ExpectNothingLost(earlier, now);
            std::puts(
                Format("kill {}: {} stars, {} coins spent", ++done, now["stars"], now["PlayerMoney_spent"])
                    .c_str());
            earlier = std::move(now);
        }
    }
}

TEST_F(SavesTest, DamagedValuesCostNoOtherProgress) {
    WinFirstDay();
    const Progress won = ProgressIn(saves);
    const auto stars = [](int count) {
        return ToBase64(Format(R"({{"$kind":"LevelResult","finished":1,"starsReached":{}}})", count));
    };
    const std::tuple<std::string, Preference, bool> cases[] = {
        {"PROFILE_COUNT", "one", true},
        {"PROFILE_COUNT", 0, false},
        {"PROFILE_INDEX", 77, false},
        {"FirstLaunchCompleted", 7, false},
        {"Lobby_Lobby1_result", stars(std::numeric_limits<int>::max()), true},
        {"Lobby_Lobby2_result", "rubbish", true},
        {"GlobalMasterVolume", std::nanf(""), true},
    };
    for (const auto& [key, value, isTold] : cases) {
        SCOPED_TRACE(key);
        PreferencesFile(saves / "preferences.db").Write({{key, value}}, {key});
        const std::string claims = std::string(isTold ? "expect error is damaged\n" : "") +
                                   (value == Preference("rubbish") ? "expect error cannot be read\n" : "");
        EXPECT_TRUE(Plays(std::string(kToTheMap) + "until visible Day1/Star3 1\n" + claims, saves));
        EXPECT_EQ(fs::remove(saves / "preferences.db.damaged-1"), isTold);
        ExpectNothingLost(won, ProgressIn(saves));
    }
}

TEST_F(SavesTest, ASecondCopyOfTheGameSaysSoAndWritesNothing) {
    Preferences::Open(saves);
    EXPECT_TRUE(Plays("until event levelReady\nexpect error Another copy of the game", saves));
    Preferences::Open(saves);
    EXPECT_FALSE(Preferences::Has("PROFILE_NAME"));
}

}  // namespace
}  // namespace engine
