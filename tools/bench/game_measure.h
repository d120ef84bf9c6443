#pragma once

#include <string>
#include <vector>

#include "playtest/session.h"
#include "playtest/temporary_folder.h"

/// The game starts once in a process, so each measure of it runs as `bench --measure NAME [LEVEL]`, which
/// prints one figure a line.
constexpr std::string_view kMeasureOption = "--measure";

/// How a measure starts the game, and how often.
struct MeasureOptions {
    /// As the game itself starts: with a window (drawn off screen, so that no display is needed) and the
    /// sound device (one that plays to nowhere). Every frame is then drawn, as a window draws it.
    bool window = false;
    /// Processes to run; each figure is the median of theirs, for those that other programs disturb.
    int runs = 1;
};

/// The shipped game from a fresh start.
class MeasuredGame {
public:
    explicit MeasuredGame(const MeasureOptions& options);
    ~MeasuredGame();

    /// Runs one line of a play script.
    void Do(const std::string& line);
    /// Asks for the level, once the game has started up; it has not begun to load on return.
    void GoTo(const std::string& level);

    TemporaryFolder saves;
    Session session{""};

private:
    bool window = false;
};

using GameMeasure = void (*)(MeasuredGame& game, const std::string& level);

/// Adds a benchmark for each level, whose counters are what `measure` reports. Returns true, so that it can
/// initialise a static.
bool AddGameMeasure(const std::string& name, GameMeasure measure, const std::vector<std::string>& levels);
/// For a measure added before. Returns true, so that it can initialise a static.
bool SetMeasureOptions(const std::string& name, const MeasureOptions& options);
/// Returns the exit code.
int RunGameMeasure(const std::string& name, const std::string& level);
void Report(std::string_view figure, double value);

/// Milliseconds of processor time, which other programs disturb far less than the clock on the wall.
double ThreadTime();
/// Likewise, with the threads of a software rasteriser.
double ProcessTime();
double WallTime();
/// Milliseconds by the clock since the bench asked for this process, which includes the loading of the
/// program and its libraries; 0 when the process was started by hand.
double SinceProcessAsked();
/// Waits until the drawing device has finished all that it was given. A window's frame hands its picture over
/// without waiting, as a display would, and the device draws it while the game goes on.
void WaitForDevice();
/// The value below which `share` of them lie.
double Percentile(std::vector<double> values, double share);
