// What shows over the guests and the floor's messages, seen against Kessa and the room, watched in every
// frame: a guest's open order balloon, which the player must read, is drawn over Kessa where the two meet;
// no announcement of the room stands over what Kessa fetches from, the oven, the jug, the pastries; and a
// script may serve until a given message shows, to look at it.
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/characters/balloons/balloon.h"
#include "game/characters/character.h"
#include "game/characters/space/kept_on_screen.h"
#include "game/characters/space/plane_proj.h"
#include "game/floor/buttons/item_button.h"
#include "game/floor/customers/customer.h"
#include "game/floor/hero/hero.h"
#include "game/guidance/feedback/vfx_ui.h"
#include "serve.h"
#include "session.h"
#include "targets.h"
#include "watch_faults.h"

using namespace engine;

namespace {

/// A box in the room, as the camera shows it, in pixels.
Bounds OnScreen(const Bounds& world, const Camera& camera) {
    const Vector3 low(Vector2(camera.WorldToScreen(world.min)), 0);
    const Vector3 high(Vector2(camera.WorldToScreen(world.max)), 0);
    return {glm::min(low, high), glm::max(low, high)};
}

struct OverKessa {
    bool on = false;
    int balloons = 0;  ///< Frames in which a guest's open balloon met Kessa.
    std::map<std::string, int> faults;
};

OverKessa& WatchedOverKessa() {
    static auto* watch = new OverKessa;
    return *watch;
}

/// Each open order balloon that meets a part of Kessa is drawn after that part, so over her.
void LookOverKessa() {
    OverKessa& watch = WatchedOverKessa();
    const Ref<Hero> hero = watch.on ? Hero::Instance() : nullptr;
    const Ref<Camera> camera = hero && PlaneProj::Exists() ? PlaneProj::GetMainCamera() : nullptr;
    if (!camera || !hero->GetCharacter()) {
        return;
    }
    std::vector<std::pair<Bounds, Ref<MeshRenderer>>> parts;
    for (const Ref<MeshRenderer>& part : hero->GetCharacter()->Owner()->FindAllInChildren<MeshRenderer>()) {
        if (part->IsActiveAndEnabled()) {
            parts.emplace_back(OnScreen(part->WorldBounds(), *camera), part);
        }
    }
    bool met = false;
    for (const Ref<Customer>& guest : Customer::customers) {
        const Ref<Character> figure = guest && guest->IsActiveAndEnabled() ? guest->GetCharacter() : nullptr;
        const Ref<Balloon> balloon = figure ? figure->GetBalloon() : nullptr;
        const std::optional<Bounds> seen = balloon && !balloon->IsClosing() && balloon->parentCanvas
                                               ? ScreenBoundsOf(*balloon->parentCanvas->Owner())
                                               : std::nullopt;
        if (!seen) {
            continue;
        }
        for (const auto& [drawn, part] : parts) {
            if (!Meet(*seen, drawn)) {
                continue;
            }
            met = true;
            if (!DrawnAfter(DrawPlaceOf(*balloon->parentCanvas->Owner()), DrawPlaceOf(*part->Owner()))) {
                ++watch.faults[Format("the balloon of {} is drawn under Kessa", guest->Owner()->Name())];
                break;
            }
        }
    }
    watch.balloons += met ? 1 : 0;
}

/// Serves as a good player does until a guest's open balloon meets Kessa, to look at the two.
void ServeUntilBalloonOnKessa(Session& session, const Line& line) {
    auto meets = [] {
        const OverKessa before = std::exchange(WatchedOverKessa(), {true, 0, {}});
        LookOverKessa();
        return std::exchange(WatchedOverKessa(), before).balloons > 0;
    };
    if (!ServeWhile(session, line.Number(0, Session::kDefaultTimeout * 10), meets) || !meets()) {
        throw Failure("no guest's balloon met Kessa");
    }
}

void WatchOverKessa(Session&, const Line&) {
    WatchedOverKessa() = {true, 0, {}};
}

/// In every frame watched, a guest's open balloon that met Kessa was drawn over her.
void ExpectBalloonsOverKessa(Session&, const Line&) {
    const OverKessa watch = std::exchange(WatchedOverKessa(), {});
    const auto [all, frames] = Tally(watch.faults);
    std::puts(
        Format("frames with a balloon on Kessa: {}; with it under her: {}{}", watch.balloons, frames, all)
            .c_str());
    if (watch.balloons == 0) {
        throw Failure("no guest's balloon met Kessa");
    }
    if (frames > 0) {
        throw Failure(Format("in {} frames a guest's balloon was drawn under Kessa:{}", frames, all));
    }
}

struct OverWork {
    bool on = false;
    int frames = 0;  ///< With an announcement showing.
    std::map<std::string, int> faults;
};

OverWork& WatchedOverWork() {
    static auto* watch = new OverWork;
    return *watch;
}

/// Whether a floor message is one of the room's announcements, which speak of no one guest.
bool IsAnnouncement(const SceneObject& canvas) {
    return canvas.FindInChildren<VFXMessageFeedbackUI>() || canvas.FindInChildren<VFXSimpleMessage>();
}

/// Each announcement that shows lies over nothing that Kessa fetches from or restocks at.
void LookOverWork() {
    OverWork& watch = WatchedOverWork();
    const Ref<Camera> camera = watch.on && PlaneProj::Exists() ? PlaneProj::GetMainCamera() : nullptr;
    if (!camera) {
        return;
    }
    std::vector<std::pair<std::string, Bounds>> places;
    auto add = [&](const Component& place) {
        for (const Ref<SpriteRenderer>& picture : place.Owner()->FindAllInChildren<SpriteRenderer>()) {
            if (place.IsActiveAndEnabled() && picture->IsActiveAndEnabled()) {
                places.emplace_back(place.Owner()->Name(), OnScreen(picture->WorldBounds(), *camera));
            }
        }
    };
    for (const Ref<ItemButton>& button : FindAllOfType<ItemButton>()) {
        add(*button);
    }
    bool shown = false;
    for (const Ref<SceneObject>& canvas : VisibleObjects("VFXTextCanvas")) {
        const std::optional<Bounds> seen = IsAnnouncement(*canvas) ? ScreenBoundsOf(*canvas) : std::nullopt;
        if (!seen) {
            continue;
        }
        shown = true;
        for (const auto& [name, drawn] : places) {
            if (Meet(*seen, drawn)) {
                const Ref<Label> text = canvas->FindInChildren<Label>();
                ++watch.faults[Format("'{}' lies over {}", text ? text->Text() : "", name)];
                break;
            }
        }
    }
    watch.frames += shown ? 1 : 0;
}

void WatchOverWork(Session&, const Line&) {
    WatchedOverWork() = {true, 0, {}};
}

/// Of the frames watched with an announcement showing, no more than SHARE had one over an oven, a jug or the
/// pastries: one may meet them only while it has no clear place, as a guest walks by under it.
void ExpectAnnouncementsOffWork(Session&, const Line& line) {
    const OverWork watch = std::exchange(WatchedOverWork(), {});
    const auto [all, frames] = Tally(watch.faults);
    std::puts(Format("frames with an announcement: {}; over a place the player works at: {}{}", watch.frames,
                     frames, all)
                  .c_str());
    if (watch.frames == 0) {
        throw Failure("no announcement showed");
    }
    if (static_cast<float>(frames) > line.Number(0) * static_cast<float>(watch.frames)) {
        throw Failure(Format("in {} of {} frames an announcement lay over a place the player works at:{}",
                             frames, watch.frames, all));
    }
}

/// Serves as a good player does until a floor message with this text shows.
void ServeUntilMessage(Session& session, const Line& line) {
    const std::string& text = line.arguments[0];
    auto shows = [&] {
        return std::ranges::any_of(VisibleObjects("VFXTextCanvas"), [&](const Ref<SceneObject>& canvas) {
            return std::ranges::any_of(canvas->FindAllInChildren<Label>(),
                                       [&](const Ref<Label>& label) { return label->Text() == text; });
        });
    };
    if (!ServeWhile(session, line.Number(1, Session::kDefaultTimeout * 10), shows) || !shows()) {
        throw Failure(Format("no message '{}' showed", text));
    }
}

const bool added = Frame::AddSystem(Phase::Layout, 1008, LookOverKessa) &&
                   AddVerb("watch balloons over Kessa", WatchOverKessa) &&
                   AddVerb("expect balloons over Kessa", ExpectBalloonsOverKessa) &&
                   Frame::AddSystem(Phase::Layout, 1009, LookOverWork) &&
                   AddVerb("watch announcements over work", WatchOverWork) &&
                   AddVerb("expect announcements off work SHARE", ExpectAnnouncementsOffWork) &&
                   AddVerb("serve until message TEXT [SECONDS]", ServeUntilMessage) &&
                   AddVerb("serve until a balloon meets the hero [SECONDS]", ServeUntilBalloonOnKessa);

}  // namespace
