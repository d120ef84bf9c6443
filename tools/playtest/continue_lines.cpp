// Where a scene's tap-to-continue label stands while a line waits for the tap: clear of everything the shot
// shows of the room, its figures and its furniture alike. And the card that opens a day: typed whole, read
// before the scene goes on.

#include <map>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/services/localization/localization.h"
#include "game/characters/balloons/balloon.h"
#include "game/characters/balloons/dialog_balloon.h"
#include "game/characters/character.h"
#include "game/cinematics/popups/cine_popup_parameters.h"
#include "game/cinematics/popups/typewriter_popup.h"
#include "game/cinematics/skip/click_to_continue.h"
#include "session.h"
#include "targets.h"
#include "watch_faults.h"

using namespace engine;

namespace {

constexpr const char* kNextLine = "Cinematics HUD/Skip/Panel/NextLine";
/// Of the screen's height: a meeting of an outline's or a soft shadow's width does not count.
constexpr float kSliver = 0.012f;
/// Of the screen: a picture larger than this is the room's backdrop, its walls and floor, the sea and the
/// sky.
constexpr float kBackdrop = 0.5f;

/// The label, wherever it stands in its fading in: a quick reader taps before it shows, and it must stand
/// clear for the slow one. None while no scene shows one.
Ref<SceneObject> ContinueLabel() {
    const Ref<ClickToContinueCine> label = FindOfType<ClickToContinueCine>();
    return label && label->Owner()->IsActive() ? label->Owner() : nullptr;
}

/// Whether the two meet by more than a sliver each way.
bool Overlap(const Bounds& one, const Bounds& other, float sliver) {
    const float across = std::min(one.max.x, other.max.x) - std::max(one.min.x, other.min.x);
    const float up = std::min(one.max.y, other.max.y) - std::max(one.min.y, other.min.y);
    return across > sliver && up > sliver;
}

/// What of the room the label covers where it stands, one entry a thing, or nothing.
std::vector<std::string> CoveredBy(const SceneObject& label) {
    std::vector<std::string> covered;
    const std::optional<Bounds> drawn = DrawnOnScreen(label);
    const Ref<Camera> camera = Camera::Main();
    if (!drawn || !camera) {
        return covered;
    }
    const auto height = static_cast<float>(Screen::Height());
    const float screen = static_cast<float>(Screen::Width()) * height;
    const float sliver = kSliver * height;
    for (const Ref<Renderer>& renderer : FindAllOfType<Renderer>()) {
        if (!renderer->IsEnabled() || !IsShown(*renderer) || Canvas::Of(*renderer->Owner())) {
            continue;
        }
        const Bounds seen = camera->BoundsOnScreen(renderer->WorldBounds());
        if ((seen.max.x - seen.min.x) * (seen.max.y - seen.min.y) > kBackdrop * screen) {
            continue;
        }
        if (Overlap(seen, *drawn, sliver)) {
            const bool figure = static_cast<bool>(renderer->Owner()->FindInParents<Character>());
            covered.push_back(
                Format("{} {}", figure ? "the figure" : "the thing", renderer->Owner()->DebugPath()));
        }
    }
    // A balloon is drawn on a canvas of its own, over the room: its pictures and its words count too.
    for (const Ref<Graphic>& graphic : FindAllOfType<Graphic>()) {
        const Ref<Balloon> balloon = graphic->Owner()->FindInParents<Balloon>();
        if (!balloon || !graphic->IsEnabled() || !IsShown(*graphic) || graphic->DrawnColor().a <= 0) {
            continue;
        }
        if (const std::optional<Bounds> seen = DrawnOnScreen(*graphic->Owner());
            seen && Overlap(*seen, *drawn, sliver)) {
            covered.push_back(Format("the balloon {}", graphic->Owner()->DebugPath()));
        }
    }
    return covered;
}

/// Until the event is raised, within SECONDS, the tap-to-continue label of every line that waits for a tap
/// covers nothing the room's camera shows but its backdrops: no figure, no piece of furniture and no balloon,
/// however the shot moves, at the screen's ratio and in its language.
void WatchContinueClear(Session& session, const Line& line) {
    // The label is placed after the cast has moved; a figure that steps into it is stepped away from in the
    // next frame, which no eye sees. What stays longer is a fault.
    constexpr float kGlimpse = 0.1f;
    std::map<std::string, int> faults;
    std::map<std::string, int> running;
    int lines = 0;
    bool waiting = false;
    session.RunUntil(
        [&] {
            const Ref<SceneObject> label = ContinueLabel();
            const bool waitsNow = label && !VisibleObjects(kNextLine).empty();
            lines += waitsNow && !waiting ? 1 : 0;
            waiting = waitsNow;
            std::map<std::string, int> now;
            for (const std::string& covered : waitsNow ? CoveredBy(*label) : std::vector<std::string>{}) {
                const std::string fault = Format("on line {} it covers {}", lines, covered);
                now[fault] = running[fault] + 1;
                if (static_cast<float>(now[fault]) * Session::kFrameSeconds > kGlimpse) {
                    ++faults[fault];
                }
            }
            running = std::move(now);
            return session.IsRecent(line.arguments[0]);
        },
        line.Number(1));
    session.ForgetRecentEvents();
    if (lines == 0) {
        throw Failure("no line waited for a tap");
    }
    if (!faults.empty()) {
        const FaultTally tally = Tally(faults);
        throw Failure(Format("of {} lines, the label covered the room in {} frames:{}", lines, tally.frames,
                             tally.listed));
    }
}

/// The card that is typed at the moment, or none.
Ref<TypewriterPopup> OpenCard() {
    for (const Ref<TypewriterPopup>& card : FindAllOfType<TypewriterPopup>()) {
        if (card->Owner()->IsActive() && card->typeData && card->displayedText) {
            return card;
        }
    }
    return nullptr;
}

/// What the card reads once it is typed whole: its place, its date and its hour, a line each.
std::string WholeCard(const TypewriterParameters& card) {
    std::string whole;
    for (const std::string* key : {&card.place, &card.date, &card.hour}) {
        if (!key->empty()) {
            whole += (whole.empty() ? "" : "\n") + Localization::Localize(*key);
        }
    }
    return whole;
}

bool LineOpen() {
    const std::vector<Ref<DialogBalloon>> balloons = FindAllOfType<DialogBalloon>();
    return std::ranges::any_of(
               balloons, [](const Ref<DialogBalloon>& balloon) { return balloon->Owner()->IsActive(); }) ||
           !VisibleObjects("Subtitles/Window").empty();
}

/// How dark the mask over the room's cameras is, from 0 (clear) to 1.
float MaskDarkness() {
    float darkness = 0;
    for (const Ref<Image>& image : FindAllOfType<Image>()) {
        if (image->Owner()->Name() == "CameraMask" && image->IsEnabled() && image->Owner()->IsActive()) {
            darkness = std::max(darkness, image->GetColor().a);
        }
    }
    return darkness;
}

/// Until the event is raised, within SECONDS: a day's card opens before the scene's first line, is typed
/// whole in the language of the game, and closes before that line opens; no line opens while it is typed,
/// and the room that the card stood over in the dark is bright again by the time the line is read.
void WatchDayCard(Session& session, const Line& line) {
    std::string whole;
    std::string longest;
    bool opened = false;
    bool closed = false;
    bool lineFirst = false;
    session.RunUntil(
        [&] {
            const Ref<TypewriterPopup> card = OpenCard();
            if (card && !closed) {
                opened = true;
                whole = WholeCard(*card->typeData);
                const std::string shown = card->displayedText->Text();
                longest = shown.size() > longest.size() ? shown : longest;
                if (LineOpen()) {
                    throw Failure(Format("a line opened over the card, at \"{}\"", shown));
                }
            }
            closed = closed || (opened && !card);
            lineFirst = lineFirst || (!opened && LineOpen());
            return session.IsRecent(line.arguments[0]);
        },
        line.Number(1));
    session.ForgetRecentEvents();
    if (!opened || lineFirst) {
        throw Failure(lineFirst ? "a line opened before any card" : "no card opened");
    }
    if (longest != whole) {
        throw Failure(Format("the card read at most \"{}\" of \"{}\"", longest, whole));
    }
    if (!closed) {
        throw Failure(Format("the card still stood, reading \"{}\"", longest));
    }
    // Of full darkness: what no eye tells from a clear view.
    constexpr float kClear = 0.02f;
    if (const float darkness = MaskDarkness(); darkness > kClear) {
        throw Failure(Format("the room was still {:.0f} % dark", darkness * 100));
    }
}

const bool added = AddVerb("watch continue clear until EVENT SECONDS", WatchContinueClear) &&
                   AddVerb("watch day card until EVENT SECONDS", WatchDayCard);

}  // namespace
