// Whether a line's bubble says who speaks: its tail points down at the speaker's head, and it hides nobody's
// face.

#include <map>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/characters/balloons/dialog_balloon.h"
#include "game/characters/character.h"
#include "session.h"
#include "targets.h"
#include "watch_faults.h"

using namespace engine;

namespace {

/// Of the screen's height: how far above the speaker's head the tail may end.
constexpr float kReach = 0.08f;
/// Of the screen's height: an outline's worth of meeting does not count.
constexpr float kSliver = 0.012f;

/// Where a control of a canvas is drawn, in the screen's pixels.
Bounds Drawn(const SceneObject& object) {
    const std::optional<Bounds> drawn = DrawnOnScreen(object);
    if (!drawn) {
        throw Failure(object.DebugPath() + " is not on a canvas");
    }
    return *drawn;
}

/// Where the room's camera shows a figure's head, in the screen's pixels; none when it shows no head.
std::optional<Bounds> HeadOf(const Character& figure) {
    const Ref<Camera> camera = Camera::Main();
    const Ref<SkinnedMeshRenderer>& head = figure.GetHeadSkinnedMeshRenderer();
    if (!camera || !head || !head->IsEnabled() || !IsShown(*head) || !figure.Owner()->IsActive()) {
        return std::nullopt;
    }
    const Bounds seen = camera->BoundsOnScreen(head->WorldBounds());
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    if (seen.max.x < 0 || seen.min.x > width || seen.max.y < 0 || seen.min.y > height) {
        return std::nullopt;
    }
    return seen;
}

Ref<DialogBalloon> OpenBubble() {
    std::vector<Ref<DialogBalloon>> open;
    for (const Ref<DialogBalloon>& balloon : FindAllOfType<DialogBalloon>()) {
        if (balloon->Owner()->IsActive()) {
            open.push_back(balloon);
        }
    }
    if (open.size() != 1) {
        throw Failure(Format("{} bubbles are open", open.size()));
    }
    return open[0];
}

Ref<SceneObject> PartOf(const DialogBalloon& balloon, std::string_view name) {
    const Ref<Transform> part = balloon.GetTransform()->FindChild(name);
    if (!part) {
        throw Failure(Format("the bubble has no {}", name));
    }
    return part->Owner();
}

/// The open bubble's tail ends above the target's head, within its width and close over it, so that it
/// points at nobody else.
void ExpectBubbleFrom(Session&, const Line& line) {
    const std::vector<Ref<SceneObject>> objects = VisibleObjects(line.arguments[0]);
    const Ref<Character> speaker = objects.size() == 1 ? objects[0]->FindInChildren<Character>() : nullptr;
    const std::optional<Bounds> head = speaker ? HeadOf(*speaker) : std::nullopt;
    if (!head) {
        throw Failure("no head of that name is on screen");
    }
    const Bounds tail = Drawn(*PartOf(*OpenBubble(), "Pointer"));
    const float tipX = (tail.min.x + tail.max.x) / 2;
    const float above = tail.min.y - head->max.y;
    const float reach = kReach * static_cast<float>(Screen::Height());
    if (tipX < head->min.x || tipX > head->max.x || above > reach || tail.max.y < head->max.y) {
        throw Failure(
            Format("its tail ends at {:.0f}, {:.0f}, and the head spans {:.0f} to {:.0f} across with "
                   "its top at {:.0f}",
                   tipX, tail.min.y, head->min.x, head->max.x, head->max.y));
    }
}

std::string TextOf(const DialogBalloon& balloon) {
    const Ref<Label> label = balloon.Owner()->FindInChildren<Label>();
    return label ? label->Text() : "";
}

/// What of a face the bubble covers, or empty when it covers none.
std::string FaceCoveredBy(const DialogBalloon& balloon) {
    const Bounds bubble = Drawn(*PartOf(balloon, "Bubble"));
    const float sliver = kSliver * static_cast<float>(Screen::Height());
    for (const Ref<Character>& figure : FindAllOfType<Character>()) {
        const std::optional<Bounds> head = HeadOf(*figure);
        if (!head) {
            continue;
        }
        const float across = std::min(head->max.x, bubble.max.x) - std::max(head->min.x, bubble.min.x);
        const float up = std::min(head->max.y, bubble.max.y) - std::max(head->min.y, bubble.min.y);
        if (across > sliver && up > sliver) {
            return Format("the face of {} ({:.0f} by {:.0f} pixels of it)", figure->Owner()->DebugPath(),
                          across, up);
        }
    }
    return "";
}

/// The open bubble covers no face: it meets no head that the shot shows.
void ExpectBubbleClearOfFaces(Session&, const Line&) {
    if (const std::string covered = FaceCoveredBy(*OpenBubble()); !covered.empty()) {
        throw Failure("it covers " + covered);
    }
}

/// Until the event is raised, within SECONDS, every line's bubble covers no face from the moment a reader
/// would have read it, a tenth of a second after it shows, until it closes: however the scene's figures move,
/// in whatever the line's language.
void WatchBubblesUntil(Session& session, const Line& line) {
    constexpr float kRead = 0.1f;
    std::map<const DialogBalloon*, int> framesOpen;
    int lines = 0;
    session.RunUntil(
        [&] {
            std::map<const DialogBalloon*, int> open;
            for (const Ref<DialogBalloon>& balloon : FindAllOfType<DialogBalloon>()) {
                if (!balloon->Owner()->IsActive() || !balloon->Owner()->GetTransform()->FindChild("Bubble")) {
                    continue;
                }
                const int frames = framesOpen[balloon.Get()] + 1;
                open[balloon.Get()] = frames;
                lines += frames == 1 ? 1 : 0;
                if (static_cast<float>(frames) * Session::kFrameSeconds < kRead) {
                    continue;
                }
                if (const std::string covered = FaceCoveredBy(*balloon); !covered.empty()) {
                    throw Failure(Format("the bubble of \"{}\" covers {}", TextOf(*balloon), covered));
                }
            }
            framesOpen = std::move(open);
            return session.IsRecent(line.arguments[0]);
        },
        line.Number(1));
    session.ForgetRecentEvents();
    if (lines == 0) {
        throw Failure("no line's bubble showed");
    }
}

const bool added = AddVerb("expect bubble from TARGET", ExpectBubbleFrom) &&
                   AddVerb("expect bubble clear of faces", ExpectBubbleClearOfFaces) &&
                   AddVerb("watch bubbles until EVENT SECONDS", WatchBubblesUntil);

}  // namespace
