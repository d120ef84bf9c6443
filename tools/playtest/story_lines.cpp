// `story read` has the script read the cinematics as a player does: each line that waits for a tap is tapped
// away, through the game's own button, once it has been on screen for a moment. `story skip` also taps the
// cinematic's skip button as soon as the level offers it. `story off` leaves every tap to the script.

#include "engine/core/time.h"
#include "serve.h"
#include "session.h"
#include "targets.h"

using namespace engine;

namespace {

constexpr float kReadingSeconds = 0.5f;  ///< Of the script's frames, before a line is tapped away.
constexpr const char* kNextLine = "Cinematics HUD/Skip/Panel/NextLine";
constexpr const char* kSkipScene = "Cinematics HUD/Skip/Panel/SkipScene";

enum class Reader { Off, Read, Skip };

struct StoryReader {
    Reader mode = Reader::Off;
    int framesOnLine = 0;
    bool isTapping = false;
    std::function<void(float)> plainFrame;
};

StoryReader& Story() {
    static StoryReader reader;
    return reader;
}

bool IsShown(const char* target) {
    return !VisibleObjects(target).empty();
}

/// Taps what a reader would tap after this frame; false if there was nothing.
bool ReadOn(Session& session) {
    StoryReader& story = Story();
    if (story.mode == Reader::Skip && IsShown(kSkipScene)) {
        session.Play(Format("tap \"{}\"", kSkipScene));
        return true;
    }
    story.framesOnLine = IsShown(kNextLine) ? story.framesOnLine + 1 : 0;
    if (story.framesOnLine * Session::kFrameSeconds < kReadingSeconds) {
        return false;
    }
    story.framesOnLine = 0;
    session.Play(Format("tap \"{}\"", kNextLine));
    return true;
}

void StoryLine(Session& session, const Line& line) {
    static const std::map<std::string, Reader> kModes{
        {"off", Reader::Off}, {"read", Reader::Read}, {"skip", Reader::Skip}};
    const auto mode = kModes.find(line.arguments[0]);
    if (mode == kModes.end()) {
        throw BadLine("story is read, skip or off");
    }
    StoryReader& story = Story();
    story.mode = mode->second;
    if (story.plainFrame) {
        return;
    }
    story.plainFrame = session.runFrame;
    session.runFrame = [&session](float seconds) {
        StoryReader& reader = Story();
        reader.plainFrame(seconds);
        if (reader.mode != Reader::Off && !std::exchange(reader.isTapping, true)) {
            ReadOn(session);
            reader.isTapping = false;
        }
    };
}

/// A good player reads a line that holds the shift, and goes on.
bool ReadLineInShift(Session& session) {
    if (!IsShown(kNextLine)) {
        return false;
    }
    session.Play(Format("tap \"{}\"", kNextLine));
    return true;
}

const bool added = AddVerb("story MODE", StoryLine) && AddChore(0, ReadLineInShift);

}  // namespace
