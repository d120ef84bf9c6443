#pragma once

#include <string>
#include <vector>

#include "playtest/session.h"
#include "playtest/temporary_folder.h"

/// The game starts once in a process, so each measure of it runs as `bench --measure NAME [LEVEL]`, which
/// prints one figure a line.
constexpr std::string_view kMeasureOption = "--measure";

/// The shipped game from a fresh start, with no window.
class MeasuredGame {
public:
    MeasuredGame();
    ~MeasuredGame();

    /// Runs one line of a play script.
    void Do(const std::string& line);
    /// Asks for the level, once the game has started up; it has not begun to load on return.
    void GoTo(const std::string& level);

    TemporaryFolder saves;
    Session session{""};
};

using GameMeasure = void (*)(MeasuredGame& game, const std::string& level);

/// Adds a benchmark for each level, whose counters are what `measure` reports. Returns true, so that it can
/// initialise a static.
bool AddGameMeasure(const std::string& name, GameMeasure measure, const std::vector<std::string>& levels);
/// Returns the exit code.
int RunGameMeasure(const std::string& name, const std::string& level);
void Report(std::string_view figure, double value);

/// Milliseconds of processor time, which other programs disturb far less than the clock on the wall.
double ThreadTime();
/// Likewise, with the threads of a software rasteriser.
double ProcessTime();
double WallTime();
/// The value below which `share` of them lie.
double Percentile(std::vector<double> values, double share);
