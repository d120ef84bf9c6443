/*
 * Reads the command line, opens the window, launches the game and stays in Window::Run until that
 * returns, then closes the audio device and shuts down. A window that fails to open, or a launch
 * that fails, ends the program with exit code 1.
 */
#include <CLI/CLI.hpp>

#include <random>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/device/launch.h"
#include "engine/render/window.h"

using namespace engine;

int main(int argc, char** argv) {
    CLI::App command("Kessa, a detective game of time management.", "kessa");
    LaunchOptions options{.dataFolder = Device::DefaultDataFolder(), .seed = std::random_device()()};
    std::string size = "1280x720";
    command.set_version_flag("--version", "Kessa " + Device::Version());
    command.add_option("--data-dir", options.dataFolder, "Folder of the saves")->capture_default_str();
    command.add_option("--content", options.contentFolders, "A folder to lay over the shipped content")
        ->check(CLI::ExistingDirectory);
    command.add_option("--size", size, "Size of the window, as WxH")->check([](const std::string& text) {
        return ParseSize(text) ? "" : "expected WxH";
    });
    CLI11_PARSE(command, argc, argv);

    try {
        // The check on --size covers only text given on the command line, so the default above
        // must itself be one that ParseSize accepts.
        Window::Open("Kessa", *ParseSize(size));
    } catch (const std::exception& error) {
        LogError(error.what());
        return 1;
    }
    Time::FollowSystemDate();
    Device::OpenLinksForReal();
    if (!Launch(options)) {
        Window::Tell("The game's content is missing or damaged.");
        return 1;
    }
    Audio::OpenDevice();
    Window::Run();
    Audio::CloseDevice();
    ShutDown();
}
