// The floor's messages, watched in every frame: how far each stands from where it was earned, over its guest
// or at its place in the room, as it stands clear of the crowd; whether they read, on the screen as drawn;
// and the hearts that fly from a guest's row, which leave it clear of the rest of the row and of the
// messages.
#include <numeric>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/scene/frame.h"
#include "engine/text/font.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/characters/space/kept_on_screen.h"
#include "game/characters/space/plane_proj.h"
#include "game/floor/customers/customer.h"
#include "game/floor/mood/customer_mood_ui.h"
#include "game/flow/parameters/game_parameters.h"
#include "game/guidance/feedback/vfx_particles.h"
#include "game/guidance/feedback/vfx_ui.h"
#include "session.h"
#include "targets.h"
#include "watch_faults.h"

using namespace engine;

namespace {

struct Message {
    Ref<SceneObject> canvas;
    Vector3 earned;          ///< Where it was made, in the room.
    std::string said;        ///< Its text, when first read.
    float farthest = 0;      ///< From where it was earned, as a share of the screen's height.
    bool announced = false;  ///< Made at the room's place for announcements, not over a guest.
};

struct Far {
    float farthest;
    std::string said;
    bool announced;
    auto operator<=>(const Far&) const = default;
};

struct Watch {
    bool on = false;
    std::vector<Message> messages;
    std::vector<Far> gone;  ///< The farthest of each message that went.
};

Watch& Watched() {
    static auto* watch = new Watch;
    return *watch;
}

std::string Said(const SceneObject& canvas) {
    const Ref<Label> text = canvas.FindInChildren<Label>();
    return text && !text->Text().empty() ? "'" + text->Text() + "'" : canvas.DebugPath();
}

/// Before the room lays out what shows over its guests and the messages stand clear of it: a message seen for
/// the first time stands where it was made.
void NoteNewMessages() {
    Watch& watch = Watched();
    if (!watch.on) {
        return;
    }
    // A message that went may leave its place in memory to a new one: a reference to it tells them apart.
    std::vector<Message> still;
    for (const Ref<SceneObject>& canvas : VisibleObjects("VFXTextCanvas")) {
        const auto known = std::ranges::find_if(
            watch.messages, [&](const Message& message) { return message.canvas == canvas; });
        still.push_back(known != watch.messages.end()
                            ? *known
                            : Message{canvas, canvas->GetTransform()->Position(), "", 0,
                                      canvas->FindInChildren<VFXMessageFeedbackUI>() ||
                                          canvas->FindInChildren<VFXSimpleMessage>()});
    }
    for (const Message& message : watch.messages) {
        if (std::ranges::none_of(still, [&](const Message& kept) { return kept.canvas == message.canvas; })) {
            watch.gone.push_back({message.farthest, message.said, message.announced});
        }
    }
    watch.messages = std::move(still);
}

/// Once they are placed: how far each stands from where it was earned, on screen.
void MeasureMessages() {
    Watch& watch = Watched();
    const Ref<Camera> camera = watch.on && PlaneProj::Exists() ? PlaneProj::GetMainCamera() : nullptr;
    if (!camera) {
        return;
    }
    const auto height = static_cast<float>(Screen::Height());
    for (Message& message : watch.messages) {
        const Ref<SceneObject>& canvas = message.canvas;
        if (!canvas) {
            continue;
        }
        const Vector2 earned(camera->WorldToScreen(message.earned));
        const Vector2 stands(camera->WorldToScreen(canvas->GetTransform()->Position()));
        const float away = Distance(earned, stands) / height;
        if (message.said.empty()) {
            message.said = Said(*canvas);
        }
        if (away > message.farthest) {
            message.farthest = away;
            message.said = Format("{} earned at {:.0f},{:.0f}, at {:.0f},{:.0f}", Said(*canvas), earned.x,
                                  earned.y, stands.x, stands.y);
        }
    }
}

/// Watches the messages in every frame from here on.
void WatchMessages(Session&, const Line&) {
    Watched() = {true, {}, {}};
}

/// Prints how far the messages of one kind stood from where they were earned: the middle one, the one at
/// nine tenths and the farthest. Returns those farther than `bound`, and the farthest.
size_t Report(std::vector<Far> all, std::string_view kind, float bound, std::string& farthest) {
    std::ranges::sort(all);
    if (all.empty()) {
        return 0;
    }
    const auto at = [&](float share) {
        return all[static_cast<size_t>(share * static_cast<float>(all.size() - 1))].farthest;
    };
    const auto moved = std::ranges::count_if(all, [](const Far& far) { return far.farthest > 0.001f; });
    std::puts(Format("{}: {}, of which {} moved; from where earned, in screen heights: middle {:.3f}, nine "
                     "tenths {:.3f}, farthest {:.3f} ({})",
                     kind, all.size(), moved, at(0.5f), at(0.9f), all.back().farthest, all.back().said)
                  .c_str());
    farthest = Format("{}, at {:.3f}", all.back().said, all.back().farthest);
    return static_cast<size_t>(
        std::ranges::count_if(all, [&](const Far& far) { return far.farthest > bound; }));
}

/// No message watched over a guest stood farther from where it was earned than SHARE of the screen's height,
/// nor an announcement of the room farther than ANNOUNCED from its place.
void ExpectMessagesNear(Session&, const Line& line) {
    Watch& watch = Watched();
    std::vector<Far> all = watch.gone;
    for (const Message& message : watch.messages) {
        all.push_back({message.farthest, message.said, message.announced});
    }
    if (all.empty()) {
        throw Failure("no message was watched");
    }
    std::vector<Far> announcements;
    std::vector<Far> overGuests;
    for (const Far& far : all) {
        (far.announced ? announcements : overGuests).push_back(far);
    }
    std::string farthest;
    std::string farthestAnnounced;
    const size_t beyond = Report(overGuests, "messages", line.Number(0), farthest);
    const size_t announcedBeyond = Report(announcements, "announcements", line.Number(1), farthestAnnounced);
    watch = {};
    if (beyond > 0) {
        throw Failure(
            Format("{} of {} messages stood farther than {} of the screen's height from where they "
                   "were earned; the farthest, {}",
                   beyond, overGuests.size(), line.Number(0), farthest));
    }
    if (announcedBeyond > 0) {
        throw Failure(
            Format("{} of {} announcements stood farther than {} of the screen's height from their "
                   "place; the farthest, {}",
                   announcedBeyond, announcements.size(), line.Number(1), farthestAnnounced));
    }
}

/// Relative luminance, as contrast between colours is reckoned.
float Luminance(Color color) {
    auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

float Contrast(float one, float other) {
    return (std::max(one, other) + 0.05f) / (std::min(one, other) + 0.05f);
}

/// Contrast with its letters' face that a pixel needs to be read as the dark that sets them off.
constexpr float kSetsOff = 4.5f;
/// And within which it is read as the face itself.
constexpr float kFace = 1.25f;
/// Pixels between the face and the dark, blended of both, that are passed over; and the widest band counted.
constexpr int kBlended = 2;
constexpr int kWidest = 8;

/// Of one text as drawn in `frame`: going out from each edge of its letters' face, the width in pixels of the
/// dark band that sets it off, on average, a band that runs into a dark ground counting as the widest; none
/// if no face is seen.
std::optional<float> DarkBand(const Bitmap& frame, const Label& label, const Bounds& seen) {
    const float face = Luminance(label.GetColor() * label.GetFontMaterial()->faceColor);
    const int left = std::max(0, FloorToInt(seen.min.x));
    const int right = std::min(frame.size.x, CeilToInt(seen.max.x));
    const int bottom = std::max(0, FloorToInt(seen.min.y));
    const int top = std::min(frame.size.y, CeilToInt(seen.max.y));
    auto contrast = [&](int x, int y) { return Contrast(Luminance(frame.At(x, y).ToColor()), face); };
    auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < frame.size.x && y < frame.size.y; };
    std::vector<int> bands;
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            if (contrast(x, y) > kFace) {
                continue;
            }
            for (const Vector2Int& step :
                 {Vector2Int(1, 0), Vector2Int(-1, 0), Vector2Int(0, 1), Vector2Int(0, -1)}) {
                Vector2Int at(x + step.x, y + step.y);
                if (!inside(at.x, at.y) || contrast(at.x, at.y) <= kFace) {
                    continue;
                }
                for (int blended = 0;
                     blended < kBlended && inside(at.x, at.y) && contrast(at.x, at.y) < kSetsOff; ++blended) {
                    at += step;
                }
                int band = 0;
                while (band < kWidest && inside(at.x, at.y) && contrast(at.x, at.y) >= kSetsOff) {
                    ++band;
                    at += step;
                }
                bands.push_back(band);
            }
        }
    }
    if (bands.empty()) {
        return std::nullopt;
    }
    return static_cast<float>(std::accumulate(bands.begin(), bands.end(), 0)) /
           static_cast<float>(bands.size());
}

/// In every floor message shown, as drawn: going out from the edges of its letters, a band at least PIXELS
/// wide dark enough to set them off, whatever the wall or floor behind. A light text with a thin outline on a
/// pale wall has hardly any.
void ExpectMessagesLegible(Session&, const Line& line) {
    const Bitmap frame = Graphics::Capture();
    int texts = 0;
    std::string faint;
    for (const Ref<SceneObject>& canvas : VisibleObjects("VFXTextCanvas")) {
        for (const Ref<Label>& label : canvas->FindAllInChildren<Label>()) {
            const std::optional<Bounds> seen =
                label->IsEnabled() && IsShown(*label) && !label->ShownText().empty()
                    ? ScreenBoundsOf(*label->Owner())
                    : std::nullopt;
            const std::optional<float> band = seen ? DarkBand(frame, *label, *seen) : std::nullopt;
            if (!band) {
                continue;
            }
            ++texts;
            std::puts(Format("'{}': a dark band {:.1f} pixels wide", label->ShownText(), *band).c_str());
            if (*band < line.Number(0) && faint.empty()) {
                faint =
                    Format("'{}' is set off by a dark band of only {:.1f} pixels", label->ShownText(), *band);
            }
        }
    }
    if (texts == 0) {
        throw Failure("no floor message shows");
    }
    if (!faint.empty()) {
        throw Failure(faint);
    }
}

/// A heart in flight from a guest's row, as seen on screen.
struct Flight {
    Bounds start;
    Ref<Canvas> row;  ///< Its guest's hearts, which it started among.
    double since = 0;
    bool seen = false;  ///< In the frame before.
};

struct Flights {
    bool on = false;
    std::map<const VFXSpinningHeart*, Flight> flying;
    int flights = 0;
    std::map<std::string, int> faults;  ///< Each, and in how many frames.
};

Flights& WatchedFlights() {
    static auto* flights = new Flights;
    return *flights;
}

/// Of a flying heart, the share of its size that counts: it may graze what it passes.
constexpr float kGrazing = 0.6f;

/// Of the flights that start among a guest's hearts: none crosses the rest of the row, and none meets a
/// message while it leaves, in the first half of its flight.
void WatchTheFlights() {
    Flights& watch = WatchedFlights();
    if (!watch.on) {
        return;
    }
    std::vector<std::pair<std::string, Bounds>> messages;
    for (const Ref<SceneObject>& canvas : VisibleObjects("VFXTextCanvas")) {
        if (const std::optional<Bounds> seen = ScreenBoundsOf(*canvas)) {
            messages.emplace_back(Said(*canvas), *seen);
        }
    }
    const double leaving = GameParameters::Instance()->heartFXTravelDuration / 2000.0;
    for (auto& [heart, flight] : watch.flying) {
        flight.seen = false;
    }
    for (const Ref<VFXSpinningHeart>& heart : VFXSpinningHeart::Flying()) {
        const std::optional<Bounds> drawn = heart->ScreenBounds();
        if (!drawn) {
            continue;
        }
        auto known = watch.flying.find(heart.Get());
        if (known == watch.flying.end() || !known->second.seen) {
            // A new flight: from the row it starts in, if any.
            Flight flight{*drawn, nullptr, Time::Now(), true};
            for (const Ref<Customer>& guest : Customer::customers) {
                const Ref<Canvas> row = guest && guest->moodUI ? guest->moodUI->parentCanvas : nullptr;
                const std::optional<Bounds> hearts = row ? ScreenBoundsOf(*row->Owner()) : std::nullopt;
                const Vector3 middle = drawn->Center();
                if (hearts && middle.x > hearts->min.x && middle.x < hearts->max.x &&
                    middle.y > hearts->min.y && middle.y < hearts->max.y) {
                    flight.row = row;
                }
            }
            watch.flights += flight.row ? 1 : 0;
            known = watch.flying.insert_or_assign(heart.Get(), flight).first;
            continue;
        }
        Flight& flight = known->second;
        flight.seen = true;
        const std::optional<Bounds> row = flight.row ? ScreenBoundsOf(*flight.row->Owner()) : std::nullopt;
        if (!flight.row) {
            continue;
        }
        // Of its row, what lies either side of its own place in it; of the heart, the most of it, as it may
        // graze.
        const float width = drawn->max.x - drawn->min.x;
        const float slot = flight.start.Center().x;
        const Vector3 grazing((1 - kGrazing) * width / 2, (1 - kGrazing) * (drawn->max.y - drawn->min.y) / 2,
                              0);
        const Bounds most{drawn->min + grazing, drawn->max - grazing};
        if (row) {
            Bounds before = *row;
            Bounds after = *row;
            before.max.x = std::min(row->max.x, slot - width / 2);
            after.min.x = std::max(row->min.x, slot + width / 2);
            if ((before.max.x > before.min.x && Meet(before, most)) ||
                (after.max.x > after.min.x && Meet(after, most))) {
                ++watch.faults["a heart crosses the rest of the row of hearts it leaves"];
            }
        }
        if (Time::Now() - flight.since < leaving) {
            for (const auto& [said, message] : messages) {
                if (Meet(message, most)) {
                    ++watch.faults["a heart leaving its guest flies over " + said];
                }
            }
        }
    }
    std::erase_if(watch.flying, [](const auto& entry) { return !entry.second.seen; });
}

/// Watches the hearts that fly from here on.
void WatchFlights(Session&, const Line&) {
    WatchedFlights() = {true, {}, 0, {}};
}

void ExpectFlightsClear(Session&, const Line&) {
    Flights& watch = WatchedFlights();
    const auto [all, frames] = Tally(watch.faults);
    std::puts(Format("flights from a guest's row: {}; frames with a fault: {}{}", watch.flights, frames, all)
                  .c_str());
    const int flights = watch.flights;
    watch = {};
    if (flights == 0) {
        throw Failure(
            "no heart flew from a guest's row: those a guest pays with start away from their hearts");
    }
    if (frames > 0) {
        throw Failure(Format("in {} frames a heart leaving its guest was not clear:{}", frames, all));
    }
}

const bool added =
    Frame::AddSystem(Phase::Layout, 5, NoteNewMessages) &&
    Frame::AddSystem(Phase::Layout, 1003, WatchTheFlights) && AddVerb("watch flights", WatchFlights) &&
    AddVerb("expect flights clear", ExpectFlightsClear) &&
    Frame::AddSystem(Phase::Layout, 1002, MeasureMessages) && AddVerb("watch messages", WatchMessages) &&
    AddVerb("expect messages near SHARE ANNOUNCED", ExpectMessagesNear) &&
    AddVerb("expect messages legible PIXELS", ExpectMessagesLegible);

}  // namespace
