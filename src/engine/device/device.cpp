/*
 * Answers questions about the machine from the environment and uname, and keeps process-wide
 * settings in one static struct. The data folder is the temporary folder until SetDataFolder names
 * another, and CacheFolder follows it. OpenLink checks an address, records it, and starts a
 * desktop program for it only after OpenLinksForReal.
 */
#include "engine/device/device.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "engine/core/log.h"
#include "engine/data/describe.h"

namespace engine {
namespace {

struct {
    std::filesystem::path dataFolder = std::filesystem::temp_directory_path();
    std::vector<std::string> links;
    bool opensLinks = false;
    bool keepAwake = false;
} device;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

REGISTER_ENUM(Platform, Linux, Windows, Mac, Android, IOS);

std::string Device::Version() {
    return KESSA_VERSION;
}

std::string Device::Model() {
    utsname system{};
    return uname(&system) == 0 ? Format("{} {}", system.sysname, system.machine) : "unknown";
}

std::string Device::Language() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first variable that is not empty decides, even if its value is of no use: LC_ALL=C
        // gives en although LANG may be fr_FR.
        if (const std::string locale = Environment(variable); !locale.empty()) {
            // fr_FR.UTF-8 is cut at the underscore to fr; C.UTF-8 leaves C, which is not two
            // characters long, and gives en.
            const std::string code = locale.substr(0, locale.find_first_of("_.@"));
            return code.size() == 2 ? code : "en";
        }
    }
    return "en";
}

std::filesystem::path Device::DefaultDataFolder() {
    const std::filesystem::path home = Environment("XDG_DATA_HOME");
    // An unset, empty or relative XDG_DATA_HOME is passed over: with HOME=/home/player the result
    // is /home/player/.local/share/kessa.
    return (home.is_absolute() ? home : std::filesystem::path(Environment("HOME")) / ".local/share") /
           "kessa";
}

const std::filesystem::path& Device::DataFolder() {
    return device.dataFolder;
}

void Device::SetDataFolder(std::filesystem::path folder) {
    device.dataFolder = std::move(folder);
}

std::filesystem::path Device::CacheFolder() {
    const std::filesystem::path folder = DataFolder() / "cache";
    // A failure shows when a file is written there.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

bool Device::KeepsAwake() {
    return device.keepAwake;
}

void Device::SetKeepAwake(bool value) {
    device.keepAwake = value;
}

void Device::OpenLink(const std::string& address) {
    // The opener would also run a file, or take an option.
    if (!address.starts_with("https://") && !address.starts_with("http://") &&
        !address.starts_with("mailto:")) {
        LogError(Format("'{}' is no web or mail address", address));
        return;
    }
    LogInfo("Opening " + address);
    // Recorded before the attempt, so the list also holds addresses whose program failed to start.
    device.links.push_back(address);
    if (!device.opensLinks) {
        return;
    }
    std::string program = "xdg-open";
    std::string argument = address;
    // The list must end in null. No shell reads it, so an & in an address needs no quoting.
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
        LogError(Format("Cannot open {}: {}", address, std::strerror(error)));
        return;
    }
    // A child that nobody waits for stays a zombie; a thread of its own waits without holding up
    // the caller.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

void Device::OpenLinksForReal() {
    device.opensLinks = true;
}

const std::vector<std::string>& Device::OpenedLinks() {
    return device.links;
}

}  // namespace engine
