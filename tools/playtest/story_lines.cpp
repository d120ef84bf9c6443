// `story read` has the script read the cinematics as a player does: each line that waits for a tap is tapped
// away, through the game's own button, once it has been on screen for a moment, as is a clue that the scene
// shows; a gesture or a minigame that the scene waits for is played through. `story skip` also taps the
// cinematic's skip button as soon as the level offers it. `story off` leaves every tap to the script.
// `story tutorial yes|no` is the answer that a reader gives when the tutorial is offered (no, unless told);
// in the tutorial, a reader taps what a hint balloon points at.

#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/timeline/timeline_director.h"
#include "engine/ui/selectable.h"
#include "game/characters/balloons/tutorial_balloon.h"
#include "game/cinematics/popups/cine_multiple_choice_popup.h"
#include "game/cinematics/popups/clue_popup.h"
#include "game/floor/buttons/tutorial_game_button.h"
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
    bool takesTutorial = false;
    std::function<void(float)> plainFrame;
};

StoryReader& Story() {
    static StoryReader reader;
    return reader;
}

bool IsShown(const char* target) {
    return !VisibleObjects(target).empty();
}

bool ClueShown() {
    const Ref<CluePopup> clue = FindOfType<CluePopup>();
    return clue && clue->IsOpened();
}

/// The path from the object to one of its ancestors, or to its root.
std::string PathBelow(const Ref<Transform>& object, const Ref<Transform>& top) {
    std::string path;
    for (Ref<Transform> step = object; step; step = step->Parent()) {
        path = path.empty() ? step->Owner()->Name() : step->Owner()->Name() + "/" + path;
        if (step == top) {
            break;
        }
    }
    return path;
}

/// The path of the first answer that a cinematic's multiple choice offers, or empty.
std::string FirstAnswer() {
    const Ref<CineMultipleChoicePopup> choice = FindOfType<CineMultipleChoicePopup>();
    if (!choice || !choice->IsOpened() || choice->selectedButtonIndex != -1 ||
        choice->choiceButtons.empty() || !choice->choiceButtons[0] || !choice->choiceButtons[0]->button ||
        !choice->choiceButtons[0]->button->IsInteractable()) {
        return "";
    }
    return PathBelow(choice->choiceButtons[0]->button->GetTransform(), choice->GetTransform());
}

/// The button of the reader's answer to a tutorial's offer, or empty.
std::string TutorialAnswer() {
    const Ref<TutorialBalloon> offer = FindOfType<TutorialBalloon>();
    if (!offer || offer->IsAnswered()) {
        return "";
    }
    const char* answer = Story().takesTutorial ? "Bubble/Yes" : "Bubble/No";
    const Ref<Transform> button = offer->GetTransform()->FindChild(answer);
    return button && button->Owner()->IsActive() ? PathBelow(button, nullptr) : "";
}

/// Whether an offer of the tutorial is open with its answers yet to come: they come once the camera stands
/// still, and until then the reader waits on it.
bool OfferAwaitsAnswers() {
    const Ref<TutorialBalloon> offer = FindOfType<TutorialBalloon>();
    return offer && !offer->IsAnswered() && TutorialAnswer().empty();
}

/// The tutorial's button that a hint balloon waits on, or empty.
std::string HintedButton() {
    for (const Ref<TutorialGameButton>& button : FindAllOfType<TutorialGameButton>()) {
        if (button->IsRequested()) {
            return button->Owner()->Name();
        }
    }
    return "";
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
    if (OfferAwaitsAnswers()) {
        story.framesOnLine = 0;
        return false;
    }
    // A reader takes the first answer that a cinematic offers.
    std::string answer = FirstAnswer();
    for (const auto other : {TutorialAnswer, HintedButton}) {
        answer = answer.empty() ? other() : answer;
    }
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
    StoryReader& story = Story();
    if (line.arguments[0] == "tutorial") {
        if (line.arguments.size() != 2 || (line.arguments[1] != "yes" && line.arguments[1] != "no")) {
            throw BadLine("story tutorial is yes or no");
        }
        story.takesTutorial = line.arguments[1] == "yes";
        return;
    }
    const auto mode = kModes.find(line.arguments[0]);
    if (mode == kModes.end()) {
        throw BadLine("story is read, skip, off, or tutorial yes|no");
    }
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

/// A good player answers an offer of the tutorial as the script's reader would, and taps what its hints point
/// at.
bool AnswerTutorial(Session& session) {
    const std::string target = TutorialAnswer().empty() ? HintedButton() : TutorialAnswer();
    if (target.empty()) {
        return false;
    }
    session.Play(Format("tap \"{}\"", target));
    return true;
}

const bool added =
    AddVerb("story MODE [ANSWER]", StoryLine) && AddChore(0, ReadLineInShift) && AddChore(0, AnswerTutorial);

}  // namespace

bool CinematicWaits() {
    return std::ranges::any_of(FindAllOfType<TimelineDirector>(), [](const Ref<TimelineDirector>& director) {
        return director->GetState() == TimelineDirector::State::Paused;
    });
}
