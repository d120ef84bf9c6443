/*
 * Turns the command line into launch options and a script, plays that script in one session, and
 * reports the outcome as an exit code. The window size is set before the game launches, and a
 * failure during play has its errors printed before it travels up to main, which picks the code.
 */
#include <CLI/CLI.hpp>

#include "engine/device/launch.h"
#include "engine/render/screen.h"
#include "session.h"
#include "temporary_folder.h"

using namespace engine;

namespace {

constexpr int kFailed = 1;
constexpr int kUnreadable = 2;

void Play(const std::vector<Line>& script, LaunchOptions options, const std::string& tracePath) {
    // Declared outside the branch and before the session, so the folder object outlives both the
    // game's run and the session.
    std::optional<TemporaryFolder> saves;
    if (options.dataFolder.empty()) {
        options.dataFolder = saves.emplace().path;
    }
    StopPrintingLog();
    Session session(tracePath);
    try {
        Launch(options);
        session.Run(script);
        ShutDown();
        session.CheckErrors();
    } catch (...) {
        session.PrintErrors();
        throw;
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App command("Plays the game from a script, with no window and as fast as it can.", "playtest");
    LaunchOptions options;
    std::string scriptPath;
    std::string tracePath;
    std::string size = "1280x720";
    command.add_option("SCRIPT", scriptPath, "The script, or - for standard input")->required();
    command.add_option("--seed", options.seed, "Seed of the random source");
    command.add_option("--data-dir", options.dataFolder, "Folder of the saves (default: fresh ones)");
    // Each --content takes one folder: in "--content extra run.txt", run.txt is still the SCRIPT.
    command.add_option("--content", options.contentFolders, "A folder to lay over the shipped content")
        ->check(CLI::ExistingDirectory)
        ->allow_extra_args(false);
    // An empty string accepts the value. Only a size that was given is checked, so the default
    // must parse too, as it is dereferenced below.
    command.add_option("--size", size, "Screen size, as WxH")->check([](const std::string& text) {
        return ParseSize(text) ? "" : "expected WxH";
    });
    std::string desktopLocale = "C";
    command.add_option("--desktop-locale", desktopLocale,
                       "The machine's locale, whose language a new profile starts in (default: C)");
    command.add_option("--trace", tracePath, "Write every event and log line to this file");
    try {
        command.parse(argc, argv);
        // The machine's own language must not change a run.
        setenv("LC_ALL", desktopLocale.c_str(), 1);
        Screen::SetWindowSize(*ParseSize(size));
        Play(ReadScript(scriptPath), options, tracePath);
    } catch (const CLI::ParseError& error) {
        // --help also arrives here as a ParseError, with exit code 0; a missing SCRIPT gives a
        // nonzero code, which becomes 2.
        return command.exit(error) == 0 ? 0 : kUnreadable;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return dynamic_cast<const BadLine*>(&error) ? kUnreadable : kFailed;
    }
}
