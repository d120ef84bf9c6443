#include <fcntl.h>
#include <linux/capability.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <numeric>
#include <random>
#include <sstream>
#include <thread>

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
/// Before the first day is won, Play shows the game's opening again and goes on to that day.
constexpr const char* kThroughTheOpening =
    "until event mainMenuOpened\nwait 1\ntap Play\nuntil event gameIntroStarted 5\n"
    "until event startOfShift 90\nwait 6\n";

/// Limits that the game meets as on a player's machine.
struct Hardship {
    /// Even as the superuser, whom permissions would not bind.
    bool isBoundByPermissions = false;
    /// Bytes that a file may reach, as on a full disk; further writes fail.
    rlim_t largestFile = RLIM_INFINITY;
    /// A line of the log after which the disk is full, at a moment that the script chooses rather than at a
    /// count of bytes that the content moves: no file may then grow past the largest of the saves.
    std::string fillsAfter;
};

/// A `playtest` that runs beside the test, and is killed with it.
class RunningGame {
public:
    RunningGame(const fs::path& script, const fs::path& saves, const fs::path& trace = {},
                Hardship hardship = {}) {
        const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "playtest";
        std::vector<const char*> arguments{program.c_str(), script.c_str(), "--data-dir", saves.c_str()};
        if (!trace.empty()) {
            arguments.insert(arguments.end(), {"--trace", trace.c_str()});
        }
        arguments.push_back(nullptr);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = std::min(limit.rlim_max, hardship.largestFile);
        if (!hardship.fillsAfter.empty()) {
            // Told through a pipe, which no limit on files binds, and read as the game goes.
            fs::remove(trace);
            told = mkfifo(trace.c_str(), S_IRUSR | S_IWUSR) == 0
                       ? open(trace.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)
                       : -1;
            if (told < 0) {
                throw std::runtime_error("cannot make a pipe for the trace");
            }
        }
        id = fork();
        if (id < 0) {
            throw std::runtime_error("cannot start playtest");
        }
        if (id == 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            // Rather than another user, who may not reach the program or the content, the superuser without
            // the powers that pass over permissions.
            const auto isBound = [] {
                return std::ranges::all_of(std::array{CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER},
                                           [](int power) { return prctl(PR_CAPBSET_DROP, power) == 0; });
            };
            const bool ready = setrlimit(RLIMIT_FSIZE, &limit) == 0 &&
                               (!hardship.isBoundByPermissions || getuid() != 0 || isBound());
            if (ready) {
                execv(program.c_str(), const_cast<char**>(arguments.data()));
            }
            _exit(127);
        }
        if (told >= 0) {
            watcher = std::thread([this, saves, marker = hardship.fillsAfter] { FillAfter(marker, saves); });
        }
    }
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;
    ~RunningGame() {
        Kill();
        StopWatching();
    }

    /// False if it had ended already.
    bool Kill() {
        if (hasEnded) {
            return false;
        }
        const bool wasRunning = waitpid(id, &status, WNOHANG) == 0;
        if (wasRunning) {
            kill(id, SIGKILL);
            waitpid(id, &status, 0);
        }
        hasEnded = true;
        StopWatching();
        return wasRunning;
    }

    testing::AssertionResult Succeeds() {
        if (!hasEnded) {
            waitpid(id, &status, 0);
            hasEnded = true;
        }
        StopWatching();
        return testing::AssertionResult(status == 0) << "its wait status is " << status;
    }

private:
    /// Reads the trace as it comes, and once `marker` is told fills the disk. The script holds the game still
    /// after it, so that the game writes nothing more before the disk is full.
    void FillAfter(const std::string& marker, const fs::path& saves) const {
        std::string unread;
        std::array<char, 4096> bytes{};
        bool isFull = false;
        while (!hasEnded) {
            pollfd ready{.fd = told, .events = POLLIN, .revents = 0};
            if (poll(&ready, 1, 100) <= 0) {
                continue;
            }
            const ssize_t count = read(told, bytes.data(), bytes.size());
            if (count == 0) {
                return;  // the game has closed its trace
            }
            if (count < 0 || isFull) {
                continue;
            }
            unread.append(bytes.data(), static_cast<size_t>(count));
            if (unread.find(marker) == std::string::npos) {
                unread.erase(0, unread.size() - std::min(unread.size(), marker.size()));
                continue;
            }
            uintmax_t largest = 0;
            for (const fs::directory_entry& file : fs::directory_iterator(saves)) {
                largest = std::max(largest, file.is_regular_file() ? file.file_size() : 0);
            }
            rlimit limit{};
            prlimit(id, RLIMIT_FSIZE, nullptr, &limit);
            limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, largest);
            isFull = prlimit(id, RLIMIT_FSIZE, &limit, nullptr) == 0;
        }
    }

    void StopWatching() {
        if (watcher.joinable()) {
            watcher.join();
        }
        if (told >= 0) {
            close(told);
            told = -1;
        }
    }

    pid_t id = 0;
    int status = 0;
    std::atomic<bool> hasEnded = false;
    int told = -1;  ///< The trace's pipe, where the disk fills after a line.
    std::thread watcher;
};

/// Saved values as text, as the log tells them.
using Shown = std::map<std::string, std::string>;

Shown ShownInFile(const fs::path& file) {
    Shown shown;
    if (fs::exists(file)) {
        for (const auto& [key, value] : PreferencesFile(file).ReadAll()) {
            shown[key] = std::visit([](const auto& held) { return Format("{}", held); }, value);
        }
    }
    return shown;
}

Shown ShownIn(const fs::path& saves) {
    return ShownInFile(saves / "preferences.db");
}

/// What a run said it had saved before it ended, read from its trace.
Shown ToldIn(const fs::path& trace) {
    Shown told;
    std::ifstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        if (lines.eof()) {
            break;  // cut short by the kill
        }
        const Node entry = Node::Parse(line, trace);
        const Node* log = entry.Find("log");
        if (!log) {
            continue;
        }
        const std::string& text = log->AsString();
        if (const size_t equals = text.find(" = ");
            text.starts_with("Saved ") && equals != std::string::npos) {
            told[text.substr(6, equals - 6)] = text.substr(equals + 3);
        } else if (text.starts_with("Saved without ")) {
            told.erase(text.substr(14));
        }
    }
    return told;
}

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// What each level of each upgradable in the scenes costs, as the content says.
std::map<std::string, std::vector<int>> UpgradePrices() {
    std::map<std::string, std::vector<int>> prices;
    const auto read = [](const fs::path& file) { return Node::Parse(Bytes(file), file); };
    const std::function<void(const Node&)> walk = [&](const Node& object) {
        for (const Node& component :
             object.Find("components") ? object.At("components").AsMap() : std::vector<Node>{}) {
            for (const Node& upgrade : component.Find("availableUpgrades")
                                           ? component.At("availableUpgrades").AsList()
                                           : std::vector<Node>{}) {
                const std::string& name = upgrade.AsString();
                const size_t colon = name.find(':');
                const Node assets = read(fs::path("content") / (name.substr(0, colon) + ".asset.json"));
                prices[object.At("name").AsString()].push_back(
                    assets.At("$assets").At(name.substr(colon + 1)).At("price").AsInt());
            }
        }
        for (const Node& child :
             object.Find("children") ? object.At("children").AsList() : std::vector<Node>{}) {
            walk(child);
        }
    };
    for (const auto& scene : fs::directory_iterator("content/scenes")) {
        if (scene.path().native().ends_with(".scene.json")) {
            std::ranges::for_each(read(scene.path()).At("objects").AsList(), walk);
        }
    }
    return prices;
}

/// The part of a saved key that names its profile: empty for the first.
std::string ProfileOf(const std::string& key) {
    constexpr size_t kLength = std::string_view("Profile_00").size();
    return key.starts_with("Profile_") && key.size() > kLength ? key.substr(0, kLength) : "";
}

/// What a player would miss, as numbers that only ever grow in the campaign, key by key: each level's
/// stars, each purchase's level, each profile's name and keys. For each profile, "stars" and "prices" add up
/// its stars and what its purchases cost.
using Progress = std::map<std::string, int>;

Progress ProgressOf(const Shown& saved) {
    static const std::map<std::string, std::vector<int>> prices = UpgradePrices();
    Progress progress;
    for (const auto& [key, value] : saved) {
        const std::string profile = ProfileOf(key);
        const auto split = [&value](char separator) {
            std::vector<std::string> parts;
            std::istringstream entries(value);
            for (std::string entry; std::getline(entries, entry, separator);) {
                parts.push_back(entry);
            }
            return parts;
        };
        if (key.ends_with("_result")) {
            const int stars = Node::Parse(FromBase64(value), key).At("starsReached").AsInt();
            progress[key] = stars;
            progress[profile + "stars"] += stars;
        } else if (key.ends_with("_Purchases")) {
            for (const std::string& entry : split(',')) {
                const size_t separator = entry.rfind(';');
                const std::string upgradable = entry.substr(0, separator);
                const int level = std::stoi(entry.substr(separator + 1));
                progress[key + " " + upgradable] = level;
                // The game keeps a level above the highest, as the content may lower it, and charged for
                // none of the levels beyond.
                const std::vector<int>& levels = prices.at(upgradable);
                progress[profile + "prices"] += std::accumulate(
                    levels.begin(), levels.begin() + std::min<size_t>(level, levels.size()), 0);
            }
        } else if (key.ends_with("seenLevelsSaved")) {
            for (const std::string& level : split(';')) {
                progress[key + " " + level] = 1;
            }
        } else if (key.find("TUTORIAL_") != std::string::npos) {
            // A game's tutorial, once shown, is never shown again.
            progress[key + " shown"] = value == "0";
        } else if (key.ends_with("PROFILE_NAME")) {
            progress[key + " " + value] = 1;
        } else if (key.ends_with("PROFILE_KEYS")) {
            for (const std::string& listed : split('#')) {
                progress[key + " " + listed] = 1;
            }
        } else if (key.ends_with("_earned") || key.ends_with("_spent") || key.ends_with("TotalStars") ||
                   key.ends_with("MaxLevelFinished") || key == "PROFILE_COUNT" || key == "PROFILE_INDEX" ||
                   key.ends_with("playedIntro") || key.ends_with("startedIntro")) {
            progress[key] = std::stoi(value);
        }
    }
    return progress;
}

Progress ProgressIn(const fs::path& saves) {
    return ProgressOf(ShownIn(saves));
}

void ExpectNothingLost(const Progress& before, Progress after) {
    for (const auto& [what, amount] : before) {
        EXPECT_GE(after[what], amount) << what;
    }
}

class SavesTest : public EngineTest {
protected:
    testing::AssertionResult Plays(const std::string& script, const fs::path& data,
                                   Hardship hardship = {}) const {
        // A player reads the scenes of the story through.
        WriteContent("script.play", "story read\n" + script);
        const fs::path trace = hardship.fillsAfter.empty() ? fs::path() : folder / "trace";
        return RunningGame(folder / "script.play", data, trace, hardship).Succeeds();
    }

    /// Starts the game on exactly what a kill left, and checks that it kept all that it was told.
    Progress Restart(const fs::path& left, const Progress& told) const {
        // Reading the saves tidies them, and the game must meet them as they are.
        const fs::path copy = folder / "copy";
        fs::remove_all(copy);
        fs::copy(left, copy);
        Progress found = ProgressIn(copy);
        ExpectNothingLost(told, found);
        // Stars pay their coins, and purchases their prices, in the same flush.
        for (const std::string profile : {"", "Profile_01"}) {
            EXPECT_EQ(found[profile + "PlayerMoney_earned"], 100 * found[profile + "stars"]) << profile;
            EXPECT_EQ(found[profile + "PlayerMoney_spent"], found[profile + "prices"]) << profile;
        }
        const int selected = found["PROFILE_INDEX"];
        const std::string profile = selected > 0 ? Format("Profile_{:02}", selected) : "";
        const char* fromTheMenu = found[profile + "stars"] > 0 ? kToTheMap : kThroughTheOpening;
        EXPECT_TRUE(Plays(found[profile + "startedIntro"] ? fromTheMenu : "until event levelReady", left));
        ExpectNothingLost(found, ProgressIn(left));
        return found;
    }

    void WinFirstDay() const {
        ASSERT_TRUE(Plays("include " + fs::absolute("tests/play/steps/win_shift.play").native(), saves));
    }

    const fs::path saves = folder / "saves";
};

// Each kill ends a run at a moment drawn over the length of a whole run: of the campaign, or every other time
// of a first day and a second profile that is made, renamed and plays a day of its own. KESSA_KILLS asks for
// more of them.
TEST_F(SavesTest, AKillAtAnyMomentOfTheCampaignLosesNothing) {
    using Clock = std::chrono::steady_clock;
    const char* asked = std::getenv("KESSA_KILLS");
    const int kills = asked ? std::stoi(asked) : 6;
    const auto steps = [](const char* name) {
        return "include " + fs::absolute(fs::path("tests/play/steps") / name).native() + "\n";
    };
    WriteContent("profile.play",
                 "story read\n" + steps("win_shift.play") +
                     "wait 1\ntap Home\nuntil event mainMenuOpened\nwait 1\ntap Profiles\nwait 0.6\n"
                     "tap 640,305\nwait 0.6\ntype Ann\ntap GUI_ProfileMenu_Create\nwait 0.6\n"
                     "tap Ann/Rename\nwait 0.6\ntype a\ntap GUI_ProfileMenu_Rename\nwait 0.6\n"
                     "expect text Greeting Welcome, Anna!\nkey Escape\nwait 0.6\ntap Play\n"
                     "until event gameIntroStarted 5\nuntil event introFinished 90\n" +
                     steps("win_shift.play"));
    struct Run {
        fs::path script;
        std::chrono::microseconds length{};
    };
    std::array<Run, 2> runs{Run{"tests/play/campaign.play"}, Run{folder / "profile.play"}};
    const fs::path trace = folder / "trace";
    for (Run& run : runs) {
        SCOPED_TRACE(run.script.native());
        fs::remove_all(saves);
        const Clock::time_point started = Clock::now();
        ASSERT_TRUE(RunningGame(run.script, saves, trace).Succeeds());
        run.length = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - started);
        Progress whole = ProgressIn(saves);
        ExpectNothingLost(ProgressOf(ToldIn(trace)), whole);
        ASSERT_TRUE(
            whole.contains(&run == &runs[0] ? "Lobby_Purchases Gramophone" : "Profile_01PROFILE_NAME Anna"));
        std::puts(Format("{} took {} ms, won {} stars and spent {} coins", run.script.filename().native(),
                         run.length.count() / 1000, whole["stars"] + whole["Profile_01stars"],
                         whole["PlayerMoney_spent"])
                      .c_str());
    }
    // Not the engine's seeded draws: processes that run this side by side must kill at other moments.
    std::mt19937 draw(std::random_device{}());
    std::map<int, int> killsByStars;
    int withTheSecondProfile = 0;
    for (int done = 1; done <= kills && !HasFailure(); ++done) {
        const Run& run = runs[done % 2 == 0];
        fs::remove_all(saves);
        fs::create_directory(saves);
        // The game may be killed before it has opened its trace.
        fs::remove(trace);
        RunningGame game(run.script, saves, trace);
        const int moment = std::uniform_int_distribution<int>(0, static_cast<int>(run.length.count()))(draw);
        usleep(moment);
        const bool wasKilled = game.Kill();
        if (!wasKilled) {
            EXPECT_TRUE(game.Succeeds());
        }
        const Shown told = ToldIn(trace);
        Progress found = Restart(saves, ProgressOf(told));
        const bool hasTheSecondProfile = found["PROFILE_COUNT"] == 2;
        withTheSecondProfile += hasTheSecondProfile;
        ++killsByStars[found["stars"] + found["Profile_01stars"]];
        std::puts(Format("kill {} of {} at {} ms{}: {} stars, {} coins spent, {}{} saved values told", done,
                         run.script.filename().native(), moment / 1000, wasKilled ? "" : " (after its end)",
                         found["stars"] + found["Profile_01stars"], found["PlayerMoney_spent"],
                         hasTheSecondProfile ? "a second profile, " : "", told.size())
                      .c_str());
        std::fflush(stdout);
    }
    std::string summary =
        Format("Kills that found a second profile: {}. Kills by stars found:", withTheSecondProfile);
    for (const auto& [stars, count] : killsByStars) {
        summary += Format(" {}: {}", stars, count);
    }
    std::puts(summary.c_str());
}

// A game's end is saved as a shift's is: each kill falls while the first game of a new profile is played, by
// its tutorial, or in the moments after it has closed.
TEST_F(SavesTest, AKillDuringOrRightAfterAGameLosesNothing) {
    using Clock = std::chrono::steady_clock;
    const char* asked = std::getenv("KESSA_KILLS");
    const int kills = asked ? std::max(1, std::stoi(asked) / 2) : 4;
    const std::string start = "story read\ninclude " +
                              fs::absolute("tests/play/steps/fresh_start.play").native() +
                              "\nserve until miniGameStarted 120\n";
    WriteContent("before.play", start);
    WriteContent("game.play",
                 start +
                     "until visible Tutorial 2\nwait 1\npress Rod\nmove Tumbler2/Tumbler 0.4\nwait 1.8\n"
                     "release\nuntil gone Tumbler2 2\npress Rod\nmove Tumbler1/Tumbler 0.4\n"
                     "until event miniGameFinished 4\nrelease\nuntil gone LockPicking 2\n"
                     "expect saved TUTORIAL_LockPicking 0\nserve 3\n");
    const auto lengthOf = [&](const fs::path& script) {
        fs::remove_all(saves);
        const Clock::time_point started = Clock::now();
        EXPECT_TRUE(RunningGame(script, saves).Succeeds());
        return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - started).count();
    };
    const long before = lengthOf(folder / "before.play");
    const long whole = lengthOf(folder / "game.play");
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(ProgressIn(saves)["TUTORIAL_LockPicking shown"], 1);
    std::mt19937 draw(std::random_device{}());
    const fs::path trace = folder / "trace";
    int afterTheTutorial = 0;
    for (int done = 1; done <= kills && !HasFailure(); ++done) {
        fs::remove_all(saves);
        fs::create_directory(saves);
        fs::remove(trace);
        RunningGame game(folder / "game.play", saves, trace);
        // On a busy machine the run up to the game can take longer than the one through it.
        const auto [earliest, latest] = std::minmax(before, whole);
        const long moment = std::uniform_int_distribution<long>(earliest, latest)(draw);
        usleep(static_cast<useconds_t>(moment));
        if (!game.Kill()) {
            EXPECT_TRUE(game.Succeeds());
        }
        const Progress found = Restart(saves, ProgressOf(ToldIn(trace)));
        afterTheTutorial +=
            found.contains("TUTORIAL_LockPicking shown") && found.at("TUTORIAL_LockPicking shown");
        std::puts(Format("game kill {} at {} ms of {}", done, moment / 1000, whole / 1000).c_str());
    }
    std::puts(Format("Game kills that found the tutorial shown: {} of {}", afterTheTutorial, kills).c_str());
}

TEST_F(SavesTest, ADamagedOrUnwritableFileIsToldAndKeptAndTheGameStarts) {
    using fs::perms;
    WinFirstDay();
    const fs::path won = folder / "won";
    fs::rename(saves, won);
    const fs::path file = saves / "preferences.db";
    // A player meets the damaged files afresh, and the others with their progress.
    const std::string afresh =
        "until event levelReady\nuntil visible GUI_Saves_Unreadable_Title 10\nwait 0.6\ntap GUI_Global_Ok\n"
        "expect error could not be read\n";
    const std::string cannotSave =
        "until visible GUI_Saves_CannotSave_Title 10\nwait 0.6\ntap GUI_Global_Ok\n";
    // The file that is read-only is found out at the first change, and the player told once the map is up.
    const auto unsaved = [&](bool isToldOnTheMenu) {
        return Format(
            "until event mainMenuOpened\nwait 1\n{}tap Play\nuntil event worldMapOpened\n{}"
            "until visible Day1/Star3 2\nexpect error cannot be saved\n",
            isToldOnTheMenu ? cannotSave + "wait 1\n" : "", isToldOnTheMenu ? "" : cannotSave + "wait 1\n");
    };
    // The day's purchases are saved in its shop, and the disk fills in the pause once the music's volume is
    // saved: the sound's is not, nor the day's result.
    const std::string fillsInPlay =
        "story read\ninclude " + fs::absolute("tests/play/steps/menu_to_map.play").native() +
        "\nuntil visible Play\nwait 0.5\ntap Play\nuntil event levelReady\nserve until startOfShift\n"
        // The day's new treat is shown as its shift begins, and then Pim's jar.
        "tip\ntip\n"
        "key Escape\nwait 0.6\ntap Settings\nwait 0.6\ntap Music\n"
        // The game stands still in the pause while the disk fills.
        "wait 100\ntap Sounds\n" +
        cannotSave + "wait 0.6\nkey Escape\nwait 0.6\nserve\n" +
        "until visible ResultScreen/Panel/ScoreBar/Star3/Lit\n"
        "tap ResultScreen/Panel/ScoreBar/Score\n"
        "wait 1\n"
        "tap Continue\n"
        "until event worldMapOpened\n"
        "until visible Day2/Star3 5\n"
        "expect error cannot be saved\n";
    const std::string mended =
        "until event mainMenuOpened\nuntil visible GUI_Saves_DamagedValue_Title 10\nwait 0.6\ntap "
        "GUI_Global_Ok\n"
        "expect error cut short\n";
    const std::string unreadable = Format(
        "until event levelReady\nuntil visible GUI_Saves_CannotRead_Title 10\n"
        "expect text GUI_Saves_CannotRead_Title Your saved game could not be read: the game was unable to "
        "open it. It is left untouched in the folder \u2066{}\u2069. You can play on from the beginning, "
        "but nothing will be saved until the game can read that folder again.\n"
        "wait 0.6\ntap GUI_Global_Ok\nexpect error could not be read\n",
        saves.native());
    enum Outcome {
        kSetAside,   ///< The file is set aside as it was, and a new one begun.
        kMended,     ///< The file is set aside as it was, and what could be read of it kept in a new one.
        kUntouched,  ///< The file is left as it is, and the game starts afresh.
        kAsItWas,    ///< Nothing of the run is saved.
        kKept,       ///< The file keeps what it had, and what the run saved before the disk was full.
    };
    struct Case {
        const char* name;
        std::function<void()> damage;
        std::string script;
        Outcome outcome;
        Hardship hardship = {};
    };
    const Case cases[] = {
        {"cut short to a page", [&] { fs::resize_file(file, 4096); }, afresh, kSetAside},
        {"empty", [&] { fs::resize_file(file, 0); }, afresh, kSetAside},
        {"shorter than a page", [&] { fs::resize_file(file, 100); }, afresh, kSetAside},
        {"cut by a byte", [&] { fs::resize_file(file, fs::file_size(file) - 1); }, mended, kMended},
        {"cut by eight bytes", [&] { fs::resize_file(file, fs::file_size(file) - 8); }, mended, kMended},
        {"a folder in its place",
         [&] {
             fs::remove(file);
             fs::create_directory(file);
         },
         unreadable, kUntouched},
        {"a file that may not be read",
         [&] {
             fs::permissions(saves, perms::all);
             fs::permissions(file, perms::none);
         },
         unreadable,
         kUntouched,
         {.isBoundByPermissions = true}},
        {"random bytes",
         [&] {
             std::string rubbish(8192, 0);
             std::ranges::generate(rubbish, [draw = std::mt19937(7)]() mutable { return char(draw()); });
             std::ofstream(file, std::ios::binary) << rubbish;
         },
         afresh, kSetAside},
        {"a read-only file",
         [&] {
             fs::permissions(saves, perms::all);
             fs::permissions(file, perms::owner_read | perms::group_read | perms::others_read);
         },
         unsaved(false),
         kAsItWas,
         {.isBoundByPermissions = true}},
        {"a read-only folder",
         [&] {
             fs::permissions(saves,
                             perms::owner_read | perms::owner_exec | perms::others_read | perms::others_exec);
         },
         unsaved(true),
         kAsItWas,
         {.isBoundByPermissions = true}},
        {"a full disk", [] {}, unsaved(true), kAsItWas, {.largestFile = 16384}},
        {"a disk that fills in play",
         [] {},
         fillsInPlay,
         kKept,
         {.fillsAfter = "Saved GlobalMusicVolume = "}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        fs::remove_all(saves);
        fs::copy(won, saves);
        each.damage();
        const std::string damaged = fs::is_regular_file(file) ? Bytes(file) : "";
        EXPECT_TRUE(Plays(each.script, saves, each.hardship));
        fs::permissions(saves, perms::owner_all);
        switch (each.outcome) {
            case kSetAside:
                EXPECT_TRUE(fs::exists(saves / "preferences.db.damaged-1"));
                EXPECT_EQ(Bytes(saves / "preferences.db.damaged-1"), damaged);
                EXPECT_TRUE(ShownIn(saves).contains("startedIntro"));
                break;
            case kMended: {
                EXPECT_EQ(Bytes(saves / "preferences.db.damaged-1"), damaged);
                // The value that the cut reached is lost, and no other.
                const Shown before = ShownIn(won);
                const Shown after = ShownIn(saves);
                EXPECT_GE(std::ranges::count_if(before,
                                                [&](const auto& entry) {
                                                    return after.contains(entry.first) &&
                                                           after.at(entry.first) == entry.second;
                                                }),
                          before.size() - 1);
                break;
            }
            case kUntouched:
                EXPECT_FALSE(fs::exists(saves / "preferences.db.damaged-1"));
                if (fs::is_regular_file(file)) {
                    fs::permissions(file, perms::owner_read | perms::owner_write);
                    EXPECT_EQ(ShownIn(saves), ShownIn(won));
                }
                break;
            case kAsItWas:
                EXPECT_EQ(Bytes(file), damaged);
                EXPECT_EQ(ShownIn(saves), ShownIn(won));
                break;
            case kKept: {
                EXPECT_FALSE(fs::exists(saves / "preferences.db.damaged-1"));
                Progress kept = ProgressIn(saves);
                ExpectNothingLost(ProgressIn(won), kept);
                EXPECT_GT(kept["prices"], 0);
                EXPECT_EQ(kept["PlayerMoney_spent"], kept["prices"]);
                EXPECT_EQ(kept["MaxLevelFinished"], 1);
                EXPECT_TRUE(ShownIn(saves).contains("GlobalMusicVolume"));
                EXPECT_FALSE(ShownIn(saves).contains("GlobalSFXVolume"));
                break;
            }
        }
    }
}

TEST_F(SavesTest, DamagedValuesCostNoOtherProgress) {
    WinFirstDay();
    const fs::path won = folder / "won";
    fs::rename(saves, won);
    const Progress progress = ProgressIn(won);
    const auto result = [](int stars, int score = 0) {
        return ToBase64(Format(R"({{"$kind":"LevelResult","finished":1,"starsReached":{},"bestScore":{}}})",
                               stars, score));
    };
    // Where the player is told: of what the start reads, on the main menu, of the rest on the map, and of
    // purchases once a day begins.
    enum Told { kNot, kOnTheMenu, kOnTheMap, kInADay };
    struct Case {
        std::string key;
        Preference value;
        Told told;
        /// What the game leaves in its place, if anything.
        std::optional<std::string> left = std::nullopt;
    };
    const Case cases[] = {
        {"PROFILE_COUNT", "one", kOnTheMenu},
        {"PROFILE_COUNT", 0, kNot},
        {"PROFILE_COUNT", -3, kOnTheMenu},
        {"PROFILE_COUNT", 1000, kOnTheMenu},
        {"PROFILE_INDEX", 77, kNot},
        {"PROFILE_INDEX", -1, kOnTheMenu},
        {"PROFILE_INDEX", 100, kOnTheMenu},
        {"FirstLaunchCompleted", 7, kNot},
        {"GlobalMasterVolume", std::nanf(""), kOnTheMenu},
        {"Lobby_Lobby1_result", result(4), kOnTheMap},
        {"Lobby_Lobby1_result", result(std::numeric_limits<int>::max()), kOnTheMap},
        {"Lobby_Lobby1_result", result(3, -20), kOnTheMap},
        {"Lobby_Lobby2_result", "rubbish", kOnTheMap},
        {"PlayerMoney_earned", -100, kOnTheMap},
        {"PlayerMoney_earned", "lots", kOnTheMap},
        {"PlayerMoney_spent", std::numeric_limits<int>::min(), kOnTheMap},
        {"PlayerMoney_spent", 2.5f, kOnTheMap},
        // More spent than was ever earned.
        {"PlayerMoney_spent", 100000, kOnTheMap},
        {"PlayerMoney_spent", 300, kNot, "300"},
        {"PlayerDiamonds_spent", 1, kOnTheMap},
        {"PlayerDiamonds_earned", -1, kOnTheMap},
        // A level above the highest is kept, since content may have lowered it, and so is a negative one,
        // which content gives to what it keeps out of the shift.
        {"Lobby_Purchases", "Gramophone;x,Oven;99,Armchair;1", kInADay, "Oven;99,Armchair;1"},
        {"Lobby_Purchases", "Gramophone;-1,Armchair;1", kNot, "Gramophone;-1,Armchair;1"},
        {"Lobby_Purchases", "Gramophone;0,Armchair;1", kNot, "Gramophone;0,Armchair;1"},
    };
    const std::string closeNotice =
        "until visible GUI_Saves_DamagedValue_Title 10\nwait 0.6\ntap GUI_Global_Ok\nwait 1\n";
    for (const auto& [key, value, told, left] : cases) {
        const bool isTold = told != kNot;
        SCOPED_TRACE(
            Format("{} = {}", key, std::visit([](const auto& held) { return Format("{}", held); }, value)));
        fs::remove_all(saves);
        fs::copy(won, saves);
        PreferencesFile(saves / "preferences.db").Write({{key, value}}, {key});
        const std::string claims = std::string(isTold ? "expect error is damaged\n" : "") +
                                   (value == Preference("rubbish") || (isTold && key.ends_with("_Purchases"))
                                        ? "expect error cannot be read\n"
                                        : "");
        const std::string day = "until visible Day1/Star3 2\n" +
                                (told == kInADay || key.ends_with("_Purchases")
                                     ? Format("tap Day1\nwait 1\ntap Play\nuntil event levelReady\n{}",
                                              told == kInADay ? closeNotice : "")
                                     : "");
        EXPECT_TRUE(Plays(
            Format("until event mainMenuOpened\nwait 1\n{}tap Play\nuntil event worldMapOpened\n{}{}{}",
                   told == kOnTheMenu ? closeNotice : "", told == kOnTheMap ? closeNotice : "", day, claims),
            saves));
        EXPECT_EQ(fs::exists(saves / "preferences.db.damaged-1"), isTold);
        if (isTold) {
            EXPECT_EQ(ShownInFile(saves / "preferences.db.damaged-1").at(key),
                      std::visit([](const auto& held) { return Format("{}", held); }, value));
        }
        if (left) {
            EXPECT_EQ(ShownIn(saves)[key], *left);
        }
        // The damaged value itself is lost, and with it what it adds to the sums.
        Progress others = progress;
        std::erase_if(others, [&key](const auto& each) {
            return each.first.starts_with(key) || each.first == "stars" || each.first == "prices";
        });
        ExpectNothingLost(others, ProgressIn(saves));
    }
}

// The disk fills in the middle of a first shift, while the game stands still in the pause long enough for the
// test to fill it. The next save, of the quality that the first shift measures once guests have come, cannot
// be made: the dialog that says so opens on a floor of seated and waiting guests, and however long it stays
// open, nothing there moves on.
TEST_F(SavesTest, TheShiftStandsStillBehindTheDialogThatSaysProgressCannotBeSaved) {
    EXPECT_TRUE(Plays("include " + fs::absolute("tests/play/steps/fresh_start.play").native() + "\ninclude " +
                          fs::absolute("tests/play/steps/taught.play").native() +
                          "\nkey Escape\nwait 300\nkey Escape\nwait 1\n"
                          "serve until customerAskService\n"
                          "until visible GUI_Saves_CannotSave_Title/Panel/Buttons/GUI_Global_Ok 60\n"
                          "expect error cannot be saved\n"
                          "wait 1\n"
                          "note floor\n"
                          "mark GameBar/Top/Clock/Hand\n"
                          "wait 30\n"
                          "expect floor unchanged\n"
                          "expect unmoved GameBar/Top/Clock/Hand\n"
                          "tap GUI_Global_Ok\n"
                          "until gone GUI_Saves_CannotSave_Title 2\n"
                          "wait 1\n"
                          "expect floor changed\n",
                      saves, {.fillsAfter = R"("event":"pauseClicked")"}));
}

// At 21:9, the dialog that says progress cannot be saved opens on a floor where a guest asks for a service:
// her balloon and the day's goal are dimmed with the floor, under the dialog.
TEST_F(SavesTest, TheFloorIsDimmedUnderTheDialogThatSaysProgressCannotBeSavedAt21By9) {
    EXPECT_TRUE(Plays("resize 1680x720\ninclude " +
                          fs::absolute("tests/play/steps/fresh_start.play").native() + "\ninclude " +
                          fs::absolute("tests/play/steps/taught.play").native() +
                          "\nkey Escape\nwait 300\nkey Escape\nwait 1\n"
                          "serve until customerAskService\n"
                          "until visible GUI_Saves_CannotSave_Title/Panel/Buttons/GUI_Global_Ok 60\n"
                          "expect error cannot be saved\n"
                          "wait 1\n"
                          "until visible BalloonManager/ServiceBalloonCanvas/ServiceBalloon 0\n"
                          "expect drawn over blocker BalloonManager/ServiceBalloonCanvas/ServiceBalloon\n"
                          "expect drawn over blocker Objectives\n"
                          "expect drawn over GUI_Saves_CannotSave_Title blocker\n",
                      saves, {.fillsAfter = R"("event":"pauseClicked")"}));
}

// The disk fills late in a first shift, and the day's result cannot be saved: the dialog that says so opens
// over the result before it has counted, and however long it stays open, the count stands where it was.
TEST_F(SavesTest, TheResultStandsStillBehindTheDialogThatSaysProgressCannotBeSaved) {
    EXPECT_TRUE(Plays("include " + fs::absolute("tests/play/steps/fresh_start.play").native() + "\ninclude " +
                          fs::absolute("tests/play/steps/taught.play").native() +
                          "\nwait 1\n"
                          "debug IncreaseScoreBy 3000\n"
                          "wait 2\n"
                          "debug FinishLevel\n"
                          "until visible GUI_Saves_CannotSave_Title/Panel/Buttons/GUI_Global_Ok 10\n"
                          "expect error cannot be saved\n"
                          "until visible ResultScreen/Panel/ScoreBar/Score 0\n"
                          "note text ResultScreen/Panel/ScoreBar/Score\n"
                          "wait 30\n"
                          "expect same text ResultScreen/Panel/ScoreBar/Score\n"
                          "until gone ResultScreen/Panel/ScoreBar/Star1/Lit 0\n"
                          "tap GUI_Global_Ok\n"
                          "until gone GUI_Saves_CannotSave_Title 2\n"
                          "until visible ResultScreen/Panel/ScoreBar/Star3/Lit 20\n"
                          "expect new text ResultScreen/Panel/ScoreBar/Score\n",
                      saves, {.fillsAfter = R"("event":"scoreChanged")"}));
}

// The disk fills as the first day's closing scene begins, and what the day's end saves cannot be saved: the
// dialog that says so opens on the map once it is up, and however long it stays open, the map holds its
// welcome back, and opens the next day's card only once the dialog is answered.
TEST_F(SavesTest, TheMapStandsStillBehindTheDialogThatSaysProgressCannotBeSaved) {
    EXPECT_TRUE(Plays("include " + fs::absolute("tests/play/steps/fresh_start.play").native() + "\ninclude " +
                          fs::absolute("tests/play/steps/taught.play").native() +
                          "\nserve\n"
                          "until event onResultScreen\n"
                          "until visible ResultScreen/Panel/ScoreBar/Star3/Lit\n"
                          "tap ResultScreen/Panel/ScoreBar/Score\n"
                          "wait 1\n"
                          "tap Continue\n"
                          "until event worldMapOpened 120\n"
                          "until visible GUI_Saves_CannotSave_Title/Panel/Buttons/GUI_Global_Ok 10\n"
                          "expect error cannot be saved\n"
                          "expect count winAnimationStarted 0\n"
                          "wait 30\n"
                          "expect count winAnimationStarted 0\n"
                          "until gone \"Level Lobby2 popup\" 0\n"
                          "tap GUI_Global_Ok\n"
                          "until gone GUI_Saves_CannotSave_Title 2\n"
                          "until visible \"Level Lobby2 popup\" 30\n",
                      saves, {.fillsAfter = R"("event":"outroStarted")"}));
}

TEST_F(SavesTest, ASecondCopyOfTheGameSaysSoAndWritesNothing) {
    WinFirstDay();
    const Shown won = ShownIn(saves);
    const fs::path trace = folder / "trace";
    WriteContent("idle.play", "until event mainMenuOpened\nwait 100000\n");
    RunningGame first(folder / "idle.play", saves, trace);
    // The first copy has the saves once it is on its main menu, and then writes nothing.
    for (int waited = 0; Bytes(trace).find(R"("event":"mainMenuOpened")") == std::string::npos; ++waited) {
        ASSERT_LT(waited, 3000) << "the first copy never opened its main menu";
        usleep(10000);
    }
    const auto bytes = [&] { return Bytes(saves / "preferences.db") + Bytes(saves / "preferences.db-wal"); };
    const std::string held = bytes();
    // The second one starts afresh, and would save all of its first day.
    EXPECT_TRUE(
        Plays("until event levelReady\nuntil visible GUI_Saves_SecondCopy_Title 10\nwait 0.6\n"
              "tap GUI_Global_Ok\nserve\nuntil event onResultScreen\n"
              "expect error Another copy of the game",
              saves));
    EXPECT_EQ(bytes(), held);
    EXPECT_TRUE(first.Kill());
    EXPECT_EQ(ShownIn(saves), won);
}

}  // namespace
}  // namespace engine
