#include "game_measure.h"

#include <benchmark/benchmark.h>

#include <ctime>

#include "engine/core/format.h"
#include "engine/device/launch.h"
#include "engine/render/screen.h"

using namespace engine;

namespace {

std::map<std::string, GameMeasure>& Measures() {
    static std::map<std::string, GameMeasure> measures;
    return measures;
}

double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

void RunInOwnProcess(benchmark::State& state, const std::string& arguments) {
    // The path comes from the environment, so that the shell never reads it as a command.
    setenv("KESSA_BENCH", std::filesystem::read_symlink("/proc/self/exe").c_str(), 1);
    const std::string command = Format("\"$KESSA_BENCH\" {} {}", kMeasureOption, arguments);
    for (auto _ : state) {
        FILE* output = popen(command.c_str(), "r");
        char figure[64];
        for (double value = 0; output && std::fscanf(output, "%63s %lf", figure, &value) == 2;) {
            state.counters[figure] = value;
        }
        if (!output || pclose(output) != 0) {
            state.SkipWithError("the measure failed");
        }
    }
}

}  // namespace

MeasuredGame::MeasuredGame() {
    setenv("LC_ALL", "C", 1);
    StopPrintingLog();
    Screen::SetWindowSize({1280, 720});
    if (!Launch({.dataFolder = saves.path})) {
        throw Failure("the game does not start");
    }
}

MeasuredGame::~MeasuredGame() {
    ShutDown();
    session.PrintErrors();
}

void MeasuredGame::Do(const std::string& text) {
    const Line line = ReadLine(text);
    line.verb(session, line);
}

void MeasuredGame::GoTo(const std::string& level) {
    Do("until event startOfShift");
    Do("debug GotoLevel " + level);
}

bool AddGameMeasure(const std::string& name, GameMeasure measure, const std::vector<std::string>& levels) {
    Measures()[name] = measure;
    for (const std::string& level : levels) {
        benchmark::RegisterBenchmark(Format("Game/{}/{}", name, level).c_str(), RunInOwnProcess,
                                     name + " " + level)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
    return true;
}

int RunGameMeasure(const std::string& name, const std::string& level) {
    try {
        if (!Measures().contains(name)) {
            throw Failure("there is no such measure");
        }
        MeasuredGame game;
        Measures()[name](game, level);
        game.session.CheckErrors();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), error.what());
        return 1;
    }
}

void Report(std::string_view figure, double value) {
    std::puts(Format("{} {:.4g}", figure, value).c_str());
}

double ThreadTime() {
    return Milliseconds(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessTime() {
    return Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

double WallTime() {
    return Milliseconds(CLOCK_MONOTONIC);
}

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<size_t>(share * static_cast<double>(values.size() - 1)));
}
