/*
 * Runs each measure of the game in a process of its own and gathers its figures into benchmark
 * counters. `AddGameMeasure` fills a table and registers `RunInOwnProcess`, which starts this same
 * program again with the measure option; there `RunGameMeasure` looks up the entry, starts a
 * `MeasuredGame` and calls the measure. Figures travel back as lines of text that `Report` prints
 * and the parent reads through a pipe.
 */
#include "game_measure.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <ctime>
#include <fstream>

#include "engine/audio/audio.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/device/launch.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"

using namespace engine;

namespace {

/// Where the bench notes, for the process that it starts, when it asked for it.
constexpr const char* kAskedVariable = "KESSA_BENCH_ASKED";

// `measure` stays null until `AddGameMeasure` sets it; `RunGameMeasure` refuses such an entry.
struct RegisteredMeasure {
    GameMeasure measure = nullptr;
    MeasureOptions options;
};

// Built on first use, because measures are added from static initialisers in other files, which
// may run before this file's own statics.
std::map<std::string, RegisteredMeasure>& Measures() {
    static std::map<std::string, RegisteredMeasure> measures;
    return measures;
}

double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Runs the measure's processes one after another, and reports the median of each figure.
void RunInOwnProcess(benchmark::State& state, const std::string& name, const std::string& level) {
    const int runs = Measures().at(name).options.runs;
    // The path comes from the environment, so that the shell never reads it as a command.
    setenv("KESSA_BENCH", std::filesystem::read_symlink("/proc/self/exe").c_str(), 1);
    const std::string command = Format("\"$KESSA_BENCH\" {} {} {}", kMeasureOption, name, level);
    for (auto _ : state) {
        std::map<std::string, std::vector<double>> figures;
        for (int run = 0; run < runs; ++run) {
            // Set anew before each start, since the child inherits it and subtracts it from its
            // own clock.
            setenv(kAskedVariable, Format("{:.3f}", WallTime()).c_str(), 1);
            FILE* output = popen(command.c_str(), "r");
            char figure[64];
            // Stops at the end of the output or at the first line that isn't a name and a number;
            // 63 characters leave room for the terminator.
            for (double value = 0; output && std::fscanf(output, "%63s %lf", figure, &value) == 2;) {
                figures[figure].push_back(value);
            }
            // `pclose` waits for the child, and a non-zero status, as when the measure threw,
            // drops the whole result.
            if (!output || pclose(output) != 0) {
                state.SkipWithError("the measure failed");
                return;
            }
        }
        for (const auto& [figure, values] : figures) {
            state.counters[figure] = Percentile(values, 0.5);
        }
        state.counters["runs"] = runs;
    }
}

}  // namespace

MeasuredGame::MeasuredGame(const MeasureOptions& options) : window(options.window) {
    constexpr Vector2Int kSize{1280, 720};
    setenv("LC_ALL", "C", 1);
    StopPrintingLog();
    Screen::SetWindowSize(kSize);
    // In the order of the game's own start.
    if (window) {
        // SDL reads these when it starts its video and audio, so they must be set before the
        // window and the sound device open.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Window::Open("Kessa", kSize);
        Time::FollowSystemDate();
    }
    if (!Launch({.dataFolder = saves.path})) {
        throw Failure("the game does not start");
    }
    if (window) {
        Audio::OpenDevice();
    }
}

MeasuredGame::~MeasuredGame() {
    if (window) {
        Audio::CloseDevice();
    }
    ShutDown();
    session.PrintErrors();
}

void MeasuredGame::Do(const std::string& text) {
    const Line line = ReadLine(text);
    line.verb(session, line);
}

void MeasuredGame::GoTo(const std::string& level) {
    // A player reads the story's scenes on the way, the game's opening first.
    Do("story read");
    Do("until event startOfShift 120");
    Do("debug GotoLevel " + level);
}

bool AddGameMeasure(const std::string& name, GameMeasure measure, const std::vector<std::string>& levels) {
    Measures()[name].measure = measure;
    for (const std::string& level : levels) {
        // One iteration is enough, as it already covers all of the measure's runs.
        benchmark::RegisterBenchmark(Format("Game/{}/{}", name, level).c_str(), RunInOwnProcess, name, level)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
    return true;
}

bool SetMeasureOptions(const std::string& name, const MeasureOptions& options) {
    // `at` throws for an unknown name, so the measure has to be added first.
    Measures().at(name).options = options;
    return true;
}

int RunGameMeasure(const std::string& name, const std::string& level) {
    try {
        if (!Measures().contains(name) || !Measures().at(name).measure) {
            throw Failure("there is no such measure");
        }
        const RegisteredMeasure& registered = Measures().at(name);
        MeasuredGame game(registered.options);
        registered.measure(game, level);
        // Errors gathered during play fail the measure as well, even though its figures are
        // already printed.
        game.session.CheckErrors();
        return 0;
    } catch (const std::exception& error) {
        // Goes to stderr, because the parent parses stdout.
        std::fprintf(stderr, "%s: %s\n", name.c_str(), error.what());
        return 1;
    }
}

void Report(std::string_view figure, double value) {
    // The name must be free of spaces and under 64 characters for the parent to read it back.
    std::puts(Format("{} {:.4g}", figure, value).c_str());
}

double ThreadTime() {
    return Milliseconds(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessTime() {
    return Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

double WallTime() {
    // This clock is shared by all processes of the system, so a child can subtract a time that its
    // parent took.
    return Milliseconds(CLOCK_MONOTONIC);
}

double SinceProcessAsked() {
    if (const char* asked = std::getenv(kAskedVariable)) {
        return WallTime() - std::strtod(asked, nullptr);
    }
    // Started by hand: the process's own start, which the system keeps in ticks of 10 ms.
    std::ifstream status("/proc/self/stat");
    std::string field;
    // Skips the process number and the name in parentheses, which may itself contain spaces.
    std::getline(status, field, ')');
    constexpr int kStartTimeField = 20;  ///< Counted from the state, which follows the name.
    for (int i = 0; i < kStartTimeField && status >> field;) {
        ++i;
    }
    const double ticks = std::strtod(field.c_str(), nullptr);
    // Start ticks count from boot, hence the boot clock; at 100 ticks a second, 12345 ticks are
    // 123450 ms.
    return Milliseconds(CLOCK_BOOTTIME) - ticks * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void WaitForDevice() {
    glFinish();
}

// Sorts its own copy and rounds the index down: of 30 values, a share of 0.5 gives index 14, and 1
// gives the largest. There must be at least one value.
double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<size_t>(share * static_cast<double>(values.size() - 1)));
}
