// The messages a guest earns, watched in every frame: how far each stands from what showed over its guest,
// the guest's hearts and balloon, when it appeared, on screen, as it is placed. A message that reads as its
// guest's stands against them.
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/frame.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/characters/balloons/balloon.h"
#include "game/characters/character.h"
#include "game/characters/space/kept_on_screen.h"
#include "game/characters/space/plane_proj.h"
#include "game/floor/customers/customer.h"
#include "game/floor/mood/customer_mood_ui.h"
#include "session.h"
#include "targets.h"

using namespace engine;

namespace {

/// How near its guest's balloon anchor, as a share of the screen's height, a message must be made to count
/// as that guest's.
constexpr float kMadeAt = 0.03f;

/// Seconds over which a message is watched from when it shows: where it is placed, and where a heart in
/// flight may push it, but not how far its guest walks on or it floats up as it goes.
constexpr double kPlaced = 0.4;

struct GuestMessage {
    Ref<SceneObject> canvas;
    Ref<Customer> guest;         ///< None for a message made over no guest.
    std::optional<Bounds> over;  ///< Its guest's hearts and balloon when it first showed, on screen.
    double shown = 0;            ///< When it first showed.
    float farthest = 0;          ///< From those, as a share of the screen's height.
    std::string said;            ///< Its text and where it stood at its farthest; empty until measured.
};

struct GuestWatch {
    bool on = false;
    std::vector<GuestMessage> messages;
    std::vector<GuestMessage> gone;
};

GuestWatch& Watched() {
    static auto* watch = new GuestWatch;
    return *watch;
}

/// What shows over a guest, their hearts and the balloon that still asks for something, on screen; none while
/// nothing does. A balloon that closes, as the order it asked for is served, is no longer read.
std::optional<Bounds> OverGuest(Customer& guest) {
    std::optional<Bounds> over;
    const Ref<Character> figure = guest.GetCharacter();
    const Ref<Balloon> balloon = figure ? figure->GetBalloon() : nullptr;
    for (const Ref<Canvas>& canvas : {guest.moodUI ? guest.moodUI->parentCanvas : nullptr,
                                      balloon && !balloon->IsClosing() ? balloon->parentCanvas : nullptr}) {
        if (const std::optional<Bounds> seen = canvas ? ScreenBoundsOf(*canvas->Owner()) : std::nullopt) {
            if (!over) {
                over = seen;
            }
            over->Encapsulate(seen->min);
            over->Encapsulate(seen->max);
        }
    }
    return over;
}

/// Before the messages are placed: a message seen for the first time stands where it was made, and is its
/// guest's when that is at the guest's balloon anchor.
void NoteNewMessages() {
    GuestWatch& watch = Watched();
    const Ref<Camera> camera = watch.on && PlaneProj::Exists() ? PlaneProj::GetMainCamera() : nullptr;
    if (!camera) {
        return;
    }
    const auto height = static_cast<float>(Screen::Height());
    std::vector<GuestMessage> still;
    for (const Ref<SceneObject>& canvas : VisibleObjects("VFXTextCanvas")) {
        const auto known = std::ranges::find_if(
            watch.messages, [&](const GuestMessage& message) { return message.canvas == canvas; });
        if (known != watch.messages.end()) {
            still.push_back(*known);
            continue;
        }
        GuestMessage made{canvas, nullptr, std::nullopt, 0, 0, ""};
        const Vector2 at(camera->WorldToScreen(canvas->GetTransform()->Position()));
        float nearest = 1e9f;
        for (const Ref<Customer>& guest : Customer::customers) {
            const Ref<Character> figure = guest ? guest->GetCharacter() : nullptr;
            if (!figure) {
                continue;
            }
            const float away =
                Distance(at, Vector2(camera->WorldToScreen(figure->GetBalloonAnchorPosition())));
            if (away < nearest && away < kMadeAt * height) {
                nearest = away;
                made.guest = guest;
            }
        }
        still.push_back(made);
    }
    for (const GuestMessage& message : watch.messages) {
        if (std::ranges::none_of(still,
                                 [&](const GuestMessage& kept) { return kept.canvas == message.canvas; })) {
            watch.gone.push_back(message);
        }
    }
    watch.messages = std::move(still);
}

/// Once they are placed: how far each stands from what showed over its guest when it appeared, box to box,
/// over its first moments.
void MeasureFromGuests() {
    GuestWatch& watch = Watched();
    if (!watch.on) {
        return;
    }
    const auto height = static_cast<float>(Screen::Height());
    for (GuestMessage& message : watch.messages) {
        const std::optional<Bounds> seen =
            message.canvas && message.guest ? ScreenBoundsOf(*message.canvas) : std::nullopt;
        if (seen && !message.over) {
            message.over = OverGuest(*message.guest);
            message.shown = Time::Now();
        }
        const std::optional<Bounds>& over = message.over;
        if (!seen || !over || Time::Now() - message.shown > kPlaced) {
            continue;
        }
        // The gap between the two, none where they meet.
        const Vector2 apart = glm::max(
            glm::max(Vector2(over->min) - Vector2(seen->max), Vector2(seen->min) - Vector2(over->max)),
            Vector2(0));
        const Vector2 middle(seen->Center());
        const float away = glm::length(apart) / height;
        if (away >= message.farthest) {
            const Ref<Label> text = message.canvas->FindInChildren<Label>();
            message.farthest = away;
            message.said = Format(
                "'{}' at {:.0f},{:.0f}, its guest's hearts and balloon at {:.0f},{:.0f} to "
                "{:.0f},{:.0f}",
                text ? text->Text() : message.canvas->DebugPath(), middle.x, middle.y, over->min.x,
                over->min.y, over->max.x, over->max.y);
        }
    }
}

void WatchGuestMessages(Session&, const Line&) {
    Watched() = {true, {}, {}};
}

/// Of the messages earned over a guest since they were watched, the middle one stood no farther than MIDDLE
/// of the screen's height from its guest's hearts and balloon, at its farthest in its first moments, and none
/// farther than WORST.
void ExpectMessagesByGuests(Session&, const Line& line) {
    GuestWatch& watch = Watched();
    std::vector<GuestMessage> all = watch.gone;
    all.insert(all.end(), watch.messages.begin(), watch.messages.end());
    watch = {};
    std::erase_if(all, [](const GuestMessage& message) { return message.said.empty(); });
    if (all.empty()) {
        throw Failure("no message was earned over a guest");
    }
    std::ranges::sort(all, {}, &GuestMessage::farthest);
    const float middle = all[(all.size() - 1) / 2].farthest;
    const GuestMessage& worst = all.back();
    std::puts(Format("messages over guests: {}; from their guest's hearts and balloon, in screen heights: "
                     "middle {:.3f}, farthest {:.3f} ({})",
                     all.size(), middle, worst.farthest, worst.said)
                  .c_str());
    if (middle > line.Number(0)) {
        throw Failure(
            Format("the middle of {} messages stood {:.3f} of the screen's height from its guest, "
                   "more than {}",
                   all.size(), middle, line.Number(0)));
    }
    if (worst.farthest > line.Number(1)) {
        throw Failure(Format("a message stood {:.3f} of the screen's height from its guest, more than {}: {}",
                             worst.farthest, line.Number(1), worst.said));
    }
}

const bool added = Frame::AddSystem(Phase::Layout, 6, NoteNewMessages) &&
                   Frame::AddSystem(Phase::Layout, 1007, MeasureFromGuests) &&
                   AddVerb("watch guest messages", WatchGuestMessages) &&
                   AddVerb("expect messages by guests MIDDLE WORST", ExpectMessagesByGuests);

}  // namespace
