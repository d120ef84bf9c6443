// `story read` has the script read the cinematics as a player does: each line that waits for a tap is tapped
// away, through the game's own button, once it has been on screen for a moment, as is a clue that the scene
// shows; a gesture or a minigame that the scene waits for is played through. `story skip` also taps the
// cinematic's skip button as soon as the level offers it. `story off` leaves every tap to the script.

#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/timeline/timeline_director.h"
#include "engine/ui/selectable.h"
#include "game/cinematics/popups/cine_multiple_choice_popup.h"
#include "game/cinematics/popups/clue_popup.h"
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

/// The path of the first answer that a cinematic's multiple choice offers, or empty.
std::string FirstAnswer() {
    const Ref<CineMultipleChoicePopup> choice = FindOfType<CineMultipleChoicePopup>();
    if (!choice || !choice->IsOpened() || choice->selectedButtonIndex != -1 ||
        choice->choiceButtons.empty() || !choice->choiceButtons[0] || !choice->choiceButtons[0]->button ||
        !choice->choiceButtons[0]->button->IsInteractable()) {
        return "";
    }
    std::string path;
    for (Ref<Transform> step = choice->choiceButtons[0]->button->GetTransform(); step;
         step = step->Parent()) {
        path = path.empty() ? step->Owner()->Name() : step->Owner()->Name() + "/" + path;
        if (step == choice->GetTransform()) {
            break;
        }
    }
    return path;
}

bool ClueShown() {
    const Ref<CluePopup> clue = FindOfType<CluePopup>();
    return clue && clue->IsOpened();
}

/// Taps what a reader would tap after this frame; false if there was nothing.
bool ReadOn(Session& session) {
    StoryReader& story = Story();
    if (story.mode == Reader::Skip && IsShown(kSkipScene)) {
        session.Play(Format("tap \"{}\"", kSkipScene));
        return true;
    }
    // In a shift no director is paused, so that the floor's own gestures and games are left to the script.
    if (CinematicWaits() && (MakeGesture(session) || PlayMinigame(session))) {
        return true;
    }
    // A reader takes the first answer that a cinematic offers.
    const std::string answer = FirstAnswer();
    const bool clue = ClueShown();
    story.framesOnLine = IsShown(kNextLine) || !answer.empty() || clue ? story.framesOnLine + 1 : 0;
    if (story.framesOnLine * Session::kFrameSeconds < kReadingSeconds) {
        return false;
    }
    story.framesOnLine = 0;
    if (clue) {
        // It takes a tap anywhere.
        session.Play(Format("tap {},{}", Screen::Width() / 2, Screen::Height() / 2));
    } else {
        session.Play(Format("tap \"{}\"", answer.empty() ? kNextLine : answer));
    }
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

bool CinematicWaits() {
    return std::ranges::any_of(FindAllOfType<TimelineDirector>(), [](const Ref<TimelineDirector>& director) {
        return director->GetState() == TimelineDirector::State::Paused;
    });
}
