#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

enum class Platform { Linux, Windows, Mac, Android, IOS };

/// Facts about the program and the machine that it runs on.
class Device {
public:
    static std::string Version();
    static Platform RunningPlatform() { return Platform::Linux; }
    static bool IsHandheld() { return false; }
    static std::string Model();
    /// The two-letter code of the player's language, such as "fr"; "en" when none is set.
    static std::string Language();

    /// "$XDG_DATA_HOME/kessa".
    static std::filesystem::path DefaultDataFolder();
    /// Where saves and written files go.
    static const std::filesystem::path& DataFolder();
    static void SetDataFolder(std::filesystem::path folder);
    /// For files that may be lost; made if it is missing.
    static std::filesystem::path CacheFolder();

    /// Whether the window holds off the screen saver.
    static bool KeepsAwake();
    static void SetKeepAwake(bool value);

    /// Hands a web or mail address to the desktop, or only records it until `OpenLinksForReal` is called.
    static void OpenLink(const std::string& address);
    static void OpenLinksForReal();
    static const std::vector<std::string>& OpenedLinks();
};

}  // namespace engine
