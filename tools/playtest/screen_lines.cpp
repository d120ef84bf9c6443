#include <filesystem>

#include "engine/device/launch.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/scene/frame.h"
#include "session.h"

using namespace engine;

namespace {

/// A folder that is not there yet is made: a script that keeps its pictures in one runs on a new machine too.
void Shot(Session&, const Line& line) {
    const std::filesystem::path file = line.arguments[0];
    if (file.has_parent_path()) {
        std::error_code ignored;
        std::filesystem::create_directories(file.parent_path(), ignored);
    }
    Graphics::Capture().SavePng(file.string());
}

void Resize(Session& session, const Line& line) {
    const std::optional<Vector2Int> size = ParseSize(line.arguments[0]);
    if (!size) {
        throw BadLine("expected: resize WxH");
    }
    session.ForgetRecentEvents();
    Screen::SetWindowSize(*size);
    session.RunFrames();
}

void Minimize(Session& session, const Line& line) {
    session.ForgetRecentEvents();
    Frame::NotifyFocus(false);
    Frame::NotifyPause(true);
    session.RunSeconds(line.Number(0));
    Frame::NotifyPause(false);
    Frame::NotifyFocus(true);
    session.RunFrames();
}

const bool added =
    AddVerb("shot FILE", Shot) && AddVerb("resize WxH", Resize) && AddVerb("minimize SECONDS", Minimize);

}  // namespace
