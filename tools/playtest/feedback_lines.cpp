// Where the floor's small signs stand against what they speak of: count badges, hearts and messages.
#include <limits>
#include <map>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/frame.h"
#include "engine/text/text_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/characters/balloons/balloon.h"
#include "game/characters/character.h"
#include "game/characters/space/kept_on_screen.h"
#include "game/floor/customers/customer.h"
#include "game/floor/mood/customer_mood_ui.h"
#include "game/guidance/feedback/move_transform_with_cmr.h"
#include "game/guidance/feedback/vfx_particles.h"
#include "game/guidance/feedback/vfx_ui.h"
#include "session.h"
#include "targets.h"
#include "watch_faults.h"

using namespace engine;

namespace {

/// A renderer's box as the room's camera shows it, in screen pixels.
Bounds SeenBy(const Camera& camera, const Renderer& renderer) {
    const Bounds world = renderer.WorldBounds();
    Bounds seen{camera.WorldToScreen(world.min), camera.WorldToScreen(world.min)};
    seen.Encapsulate(camera.WorldToScreen(world.max));
    return seen;
}

bool Inside(Vector2 point, const Bounds& box) {
    return point.x >= box.min.x && point.x <= box.max.x && point.y >= box.min.y && point.y <= box.max.y;
}

/// Where the target, an item button's count badge, and its button's picture are seen on the screen.
std::pair<Bounds, Bounds> BadgeAndItsPicture(const Line& line) {
    const std::vector<Ref<SceneObject>> badges = VisibleObjects(line.arguments[0]);
    const Ref<Camera> camera = Camera::Main();
    if (badges.size() != 1 || !camera) {
        throw Failure(Format("{} badges of that name are on screen", badges.size()));
    }
    const Ref<SpriteRenderer> badge = badges[0]->Find<SpriteRenderer>();
    const Ref<Transform> button = badges[0]->GetTransform()->Parent();
    const Ref<SpriteRenderer> picture = button ? button->Find<SpriteRenderer>() : nullptr;
    if (!badge || !picture) {
        throw Failure("the badge or its button shows no picture");
    }
    const Bounds seen = SeenBy(*camera, *badge);
    const Bounds thing = SeenBy(*camera, *picture);
    return {seen, thing};
}

/// The target, an item button's count badge, has its middle on its own button's picture, not below it on
/// the counter or the floor the button stands on.
void ExpectBadgeOnItsButton(Session&, const Line& line) {
    const auto [seen, thing] = BadgeAndItsPicture(line);
    const Vector2 middle((seen.min.x + seen.max.x) / 2, (seen.min.y + seen.max.y) / 2);
    if (!Inside(middle, thing)) {
        throw Failure(
            Format("its middle, {:.0f}, {:.0f}, is off its button's picture, {:.0f}-{:.0f} by "
                   "{:.0f}-{:.0f}",
                   middle.x, middle.y, thing.min.x, thing.max.x, thing.min.y, thing.max.y));
    }
}

/// The target, an item button's count badge, has its middle ACROSS and UP of its own button's picture, shares
/// of it from its bottom left, within a twentieth of it.
void ExpectBadgeAt(Session&, const Line& line) {
    const auto [seen, thing] = BadgeAndItsPicture(line);
    const Vector2 share((((seen.min.x + seen.max.x) / 2) - thing.min.x) / (thing.max.x - thing.min.x),
                        (((seen.min.y + seen.max.y) / 2) - thing.min.y) / (thing.max.y - thing.min.y));
    if (Length(share - Vector2(line.Number(1), line.Number(2))) > 0.05f) {
        throw Failure(
            Format("its middle is {:.2f} across and {:.2f} up its button's picture", share.x, share.y));
    }
}

/// Of a flying heart, the share of its size that counts: it may graze what it passes.
constexpr float kGrazing = 0.6f;
/// Screen pixels between the places along a heart's way, from one frame to the next, that are looked at.
constexpr float kSampleStep = 4;
/// A stretch longer than this share of the screen's height in one frame is a heart put elsewhere, as when the
/// guest it flies to is seated, not one seen to fly across what lies between.
constexpr float kLeap = 0.25f;

/// A heart in flight, followed from frame to frame.
struct Followed {
    Bounds last;     ///< Where it was drawn in the frame before.
    Bounds start;    ///< Where it set off.
    Vector3 setOff;  ///< Where its flight starts, as it is moved.
    bool seen = false;
};

struct Paths {
    bool on = false;
    std::map<const VFXSpinningHeart*, Followed> flying;
    int flights = 0;
    std::map<std::string, int> faults;  ///< Each, and in how many frames.
};

Paths& WatchedPaths() {
    static auto* paths = new Paths;
    return *paths;
}

bool Meets(const Bounds& one, const Bounds& other) {
    return one.min.x < other.max.x && other.min.x < one.max.x && one.min.y < other.max.y &&
           other.min.y < one.max.y;
}

std::string SaidBy(const SceneObject& canvas) {
    const Ref<Label> text = canvas.FindInChildren<Label>();
    return text && !text->Text().empty() ? "'" + text->Text() + "'" : canvas.DebugPath();
}

/// Every heart in flight, whatever it flies from, followed over the whole of its way: the stretch it covers
/// between two frames counts as much as where it is drawn in each, so that a quick heart cannot skip across
/// a message unseen. A message that the heart sets off from, as a reward's hearts do, does not count.
void FollowTheHearts() {
    Paths& watch = WatchedPaths();
    if (!watch.on) {
        return;
    }
    std::vector<std::pair<std::string, Bounds>> messages;
    for (const Ref<SceneObject>& canvas : VisibleObjects("VFXTextCanvas")) {
        if (const std::optional<Bounds> seen = ScreenBoundsOf(*canvas)) {
            messages.emplace_back(SaidBy(*canvas), *seen);
        }
    }
    for (auto& [heart, followed] : watch.flying) {
        followed.seen = false;
    }
    for (const Ref<VFXSpinningHeart>& heart : VFXSpinningHeart::Flying()) {
        const std::optional<Bounds> drawn = heart->ScreenBounds();
        if (!drawn) {
            continue;
        }
        const Vector3 grazing((1 - kGrazing) * (drawn->max.x - drawn->min.x) / 2,
                              (1 - kGrazing) * (drawn->max.y - drawn->min.y) / 2, 0);
        const Bounds most{drawn->min + grazing, drawn->max - grazing};
        // A heart goes back to its pool when it lands and may set off again at once: the start of its flight
        // tells a new one.
        std::array<Vector3, 2> way{};
        if (heart->GetRect()) {
            MoveTransformWithCMR::Instance()->WayAhead(*heart->GetRect(), way, 1);
        }
        const Vector3 setOff = way.front();
        auto known = watch.flying.find(heart.Get());
        if (known == watch.flying.end() || known->second.setOff != setOff) {
            ++watch.flights;
            known = watch.flying.insert_or_assign(heart.Get(), Followed{most, most, setOff, true}).first;
        }
        Followed& followed = known->second;
        followed.seen = true;
        const Vector3 leapt = most.Center() - followed.last.Center();
        const bool flown = Length(Vector2(leapt)) <= kLeap * static_cast<float>(Screen::Height());
        const Vector3 stretch = flown ? leapt : Vector3();
        const int samples = 1 + static_cast<int>(Length(Vector2(stretch)) / kSampleStep);
        for (const auto& [said, message] : messages) {
            if (Meets(message, followed.start)) {
                continue;
            }
            for (int sample = 1; sample <= samples; ++sample) {
                const Vector3 shift =
                    (stretch * (static_cast<float>(sample) / static_cast<float>(samples))) - stretch;
                if (Meets(message, {most.min + shift, most.max + shift})) {
                    ++watch.faults["a flying heart crosses " + said];
                    break;
                }
            }
        }
        followed.last = most;
    }
    std::erase_if(watch.flying, [](const auto& entry) { return !entry.second.seen; });
}

void WatchHeartPaths(Session&, const Line&) {
    WatchedPaths() = {true, {}, 0, {}};
}

/// No heart watched crossed a message anywhere along its way.
void ExpectHeartPathsClear(Session&, const Line&) {
    Paths& watch = WatchedPaths();
    const auto [all, frames] = Tally(watch.faults);
    std::puts(
        Format("hearts followed: {}; frames with a crossing: {}{}", watch.flights, frames, all).c_str());
    const int flights = watch.flights;
    watch = {};
    if (flights == 0) {
        throw Failure("no heart flew");
    }
    if (frames > 0) {
        throw Failure(Format("in {} frames a flying heart crossed a message:{}", frames, all));
    }
}

/// Pixels between two boxes on screen, none where they meet.
float Gap(const Bounds& one, const Bounds& other) {
    const float across = std::max({0.f, one.min.x - other.max.x, other.min.x - one.max.x});
    const float up = std::max({0.f, one.min.y - other.max.y, other.min.y - one.max.y});
    return std::hypot(across, up);
}

/// Every message shown over a guest stands within PIXELS of a guest's row of hearts, the one it speaks of
/// being the nearest.
void ExpectMessagesByTheirGuests(Session&, const Line& line) {
    std::vector<Bounds> rows;
    for (const Ref<Customer>& guest : Customer::customers) {
        const Ref<Canvas> row = guest && guest->moodUI ? guest->moodUI->parentCanvas : nullptr;
        if (const std::optional<Bounds> seen = row ? ScreenBoundsOf(*row->Owner()) : std::nullopt) {
            rows.push_back(*seen);
        }
    }
    int messages = 0;
    for (const Ref<SceneObject>& canvas : VisibleObjects("VFXTextCanvas")) {
        const std::optional<Bounds> seen = ScreenBoundsOf(*canvas);
        if (!seen || canvas->FindInChildren<VFXMessageFeedbackUI>() ||
            canvas->FindInChildren<VFXSimpleMessage>()) {
            continue;
        }
        ++messages;
        float nearest = std::numeric_limits<float>::infinity();
        for (const Bounds& row : rows) {
            nearest = std::min(nearest, Gap(*seen, row));
        }
        if (nearest > line.Number(0)) {
            throw Failure(
                Format("{} stands {:.0f} pixels from the nearest guest's hearts", SaidBy(*canvas), nearest));
        }
    }
    if (messages == 0) {
        throw Failure("no message shows over a guest");
    }
}

/// Announcements of the room watched over a guest's figure: in how many frames, and the first.
struct Covering {
    bool on = false;
    int frames = 0;
    int watched = 0;
    std::string first;
};

Covering& WatchedCovering() {
    static auto* covering = new Covering;
    return *covering;
}

/// Round all that a figure draws, on screen.
std::optional<Bounds> FigureOnScreen(const SceneObject& figure, const Camera& camera) {
    std::optional<Bounds> seen;
    for (const Ref<MeshRenderer>& part : figure.FindAllInChildren<MeshRenderer>()) {
        if (!part->IsActiveAndEnabled()) {
            continue;
        }
        const Bounds drawn = SeenBy(camera, *part);
        if (!seen) {
            seen = drawn;
        }
        seen->Encapsulate(drawn);
    }
    return seen;
}

/// Of a figure's box, the share that counts: its edges are the soft shadow and the hair's outline.
constexpr float kFigureCore = 1.0f;

void WatchTheCovering() {
    Covering& watch = WatchedCovering();
    const Ref<Camera> camera = Camera::Main();
    if (!watch.on || !camera) {
        return;
    }
    ++watch.watched;
    std::vector<std::pair<std::string, Bounds>> figures;
    for (const Ref<Customer>& guest : Customer::customers) {
        const Ref<Character> figure = guest ? guest->GetCharacter() : nullptr;
        if (const std::optional<Bounds> seen =
                figure ? FigureOnScreen(*figure->Owner(), *camera) : std::nullopt) {
            const Vector3 trim = seen->Size() * ((1 - kFigureCore) / 2);
            figures.emplace_back(guest->Owner()->Name(), Bounds{seen->min + trim, seen->max - trim});
        }
    }
    for (const Ref<SceneObject>& canvas : VisibleObjects("VFXTextCanvas")) {
        if (!canvas->FindInChildren<VFXMessageFeedbackUI>()) {
            continue;
        }
        const std::optional<Bounds> seen = ScreenBoundsOf(*canvas);
        for (const auto& [name, figure] : seen ? figures : decltype(figures)()) {
            if (Meets(*seen, figure)) {
                if (watch.frames++ == 0) {
                    watch.first = Format("{} over {} at {:.1f} s", SaidBy(*canvas), name, Time::Now());
                }
                break;
            }
        }
    }
}

void WatchCovering(Session&, const Line&) {
    WatchedCovering() = {true, 0, 0, {}};
}

/// No announcement of the room, "You earned a star!" or "Last guest!", was drawn over a guest's figure.
void ExpectAnnouncementsClearOfGuests(Session&, const Line&) {
    Covering& watch = WatchedCovering();
    const Covering seen = std::exchange(watch, {});
    std::puts(Format("frames watched: {}; with an announcement over a guest: {}", seen.watched, seen.frames)
                  .c_str());
    if (seen.frames > 0) {
        throw Failure(
            Format("in {} frames an announcement lay over a guest; first, {}", seen.frames, seen.first));
    }
}

/// A UI picture's box on screen.
std::optional<Bounds> PictureOnScreen(const Image& image) {
    return DrawnOnScreen(*image.Owner());
}

/// Frames in which a guest's row of hearts met the guest's own open balloon.
struct RowsUnder {
    bool on = false;
    int frames = 0;
    std::string first;
};

RowsUnder& WatchedRows() {
    static auto* rows = new RowsUnder;
    return *rows;
}

/// Of a heart's or a balloon's box, the share that counts: a picture's box has a margin round what it draws.
constexpr float kPictureCore = 0.85f;

Bounds Core(const Bounds& box) {
    const Vector3 trim = box.Size() * ((1 - kPictureCore) / 2);
    return {box.min + trim, box.max - trim};
}

void CheckRowsUnderBalloons() {
    RowsUnder& watch = WatchedRows();
    if (!watch.on) {
        return;
    }
    for (const Ref<Customer>& guest : Customer::customers) {
        const Ref<CustomerMoodUI> row = guest ? guest->moodUI : nullptr;
        const Ref<Character> figure = guest ? guest->GetCharacter() : nullptr;
        const Ref<Balloon> balloon = figure ? figure->GetBalloon() : nullptr;
        if (!row || !row->heartsParent || !balloon || !balloon->parentCanvas) {
            continue;
        }
        std::vector<Bounds> pictures;
        for (const Ref<Image>& image : balloon->parentCanvas->Owner()->FindAllInChildren<Image>()) {
            const std::optional<Bounds> seen =
                image->IsEnabled() && IsShown(*image) && image->GetSprite() && image->GetColor().a > 0
                    ? PictureOnScreen(*image)
                    : std::nullopt;
            if (seen) {
                pictures.push_back(Core(*seen));
            }
        }
        for (const Ref<Image>& image : row->heartsParent->Owner()->FindAllInChildren<Image>()) {
            const std::optional<Bounds> heart = image->IsEnabled() && IsShown(*image) && image->GetSprite() &&
                                                        image->Owner()->Name() == "Base"
                                                    ? PictureOnScreen(*image)
                                                    : std::nullopt;
            const bool meets = heart && std::ranges::any_of(pictures, [&](const Bounds& picture) {
                                   return Meets(Core(*heart), picture);
                               });
            if (meets) {
                if (watch.frames++ == 0) {
                    watch.first = Format("{}'s hearts at {:.0f},{:.0f} at {:.1f} s", guest->Owner()->Name(),
                                         heart->Center().x, heart->Center().y, Time::Now());
                }
                break;
            }
        }
    }
}

void WatchRowsUnderBalloons(Session&, const Line&) {
    WatchedRows() = {true, 0, {}};
}

/// No guest's hearts were drawn over their own balloon.
void ExpectRowsUnderBalloons(Session&, const Line&) {
    const RowsUnder seen = std::exchange(WatchedRows(), {});
    std::puts(Format("frames with hearts over their own balloon: {}", seen.frames).c_str());
    if (seen.frames > 0) {
        throw Failure(Format("in {} frames a guest's hearts met their own balloon; first, {}", seen.frames,
                             seen.first));
    }
}

const bool verbs =
    Frame::AddSystem(Phase::Layout, 1008, CheckRowsUnderBalloons) &&
    AddVerb("watch rows under balloons", WatchRowsUnderBalloons) &&
    AddVerb("expect rows under balloons", ExpectRowsUnderBalloons) &&
    AddVerb("expect badge at TARGET ACROSS UP", ExpectBadgeAt) &&
    AddVerb("expect badge on its button TARGET", ExpectBadgeOnItsButton) &&
    Frame::AddSystem(Phase::Layout, 1006, WatchTheCovering) && AddVerb("watch covering", WatchCovering) &&
    AddVerb("expect announcements clear of guests", ExpectAnnouncementsClearOfGuests) &&
    AddVerb("expect messages by their guests PIXELS", ExpectMessagesByTheirGuests) &&
    Frame::AddSystem(Phase::Layout, 1004, FollowTheHearts) && AddVerb("watch heart paths", WatchHeartPaths) &&
    AddVerb("expect heart paths clear", ExpectHeartPathsClear);

}  // namespace
