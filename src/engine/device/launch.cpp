/*
 * Starts and ends the game, and reads a size from text. Launch sets up the content, the random
 * seed and the saves before it asks for scene 0, so that they are ready for it.
 */
#include "engine/device/launch.h"

#include <charconv>

#include "engine/core/random.h"
#include "engine/data/content_files.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/render/mesh.h"
#include "engine/scene/frame.h"
#include "engine/scene/scenes.h"
#include "engine/text/typeface.h"

namespace engine {

bool Launch(const LaunchOptions& options) {
    ContentFiles::AddShippedFolders();
    for (const std::filesystem::path& folder : options.contentFolders) {
        ContentFiles::AddFolder(folder);
    }
    Typeface::FindInstalledFontsAhead();
    Mesh::ReadModelsAhead();
    Random().Seed(options.seed);
    Device::SetDataFolder(options.dataFolder);
    // The game has dialogs of its own, in the player's language.
    Preferences::LeaveTellingToTheGame();
    Preferences::Open(options.dataFolder);
    return !Scenes::Load(0)->IsDone();
}

void ShutDown() {
    // The saves close last, so that changes made during the frame's shutdown are still written.
    Frame::Shutdown();
    Preferences::Close();
}

std::optional<Vector2Int> ParseSize(std::string_view text) {
    constexpr int kLongestSide = 8192;
    auto side = [](std::string_view digits) {
        int pixels = 0;
        // Trailing characters, as in 12a, make the side 0, and so do missing digits or a number
        // too large for an int; 0 is refused below.
        const bool whole = std::from_chars(digits.begin(), digits.end(), pixels).ptr == digits.end();
        return whole && pixels <= kLongestSide ? pixels : 0;
    };
    const size_t cross = text.find('x');
    // Without an x, cross + 1 wraps to 0, so the second substr stays in range; the test of cross
    // below then refuses the text.
    const Vector2Int size(side(text.substr(0, cross)), side(text.substr(cross + 1)));
    return cross != std::string_view::npos && size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

}  // namespace engine
