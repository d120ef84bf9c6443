#include <map>

#include "engine/render/screen.h"
#include "engine/scene/frame.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "game/floor/tray/product_to_inventory.h"
#include "game/floor/tray/tray_item_ui.h"
#include "game/guidance/feedback/move_transform_with_cmr.h"
#include "game/guidance/feedback/vfx_particles.h"
#include "session.h"
#include "targets.h"
#include "watch_faults.h"

using namespace engine;

namespace {

/// The farthest a flying heart was drawn from where it was the frame before, over the hearts watched, with
/// where its way ended then and now, which tell a guest who moved from a heart put elsewhere.
struct Leaps {
    bool on = false;
    int flights = 0;
    float farthest = 0;
    std::string where;
    struct Followed {
        Vector3 setOff;
        Vector2 last;
        Vector3 end;
        bool seen = false;
    };
    std::map<const VFXSpinningHeart*, Followed> flying;
};

Leaps& WatchedLeaps() {
    static Leaps leaps;
    return leaps;
}

void FollowTheLeaps() {
    Leaps& watch = WatchedLeaps();
    if (!watch.on || !MoveTransformWithCMR::Exists()) {
        return;
    }
    for (auto& [heart, followed] : watch.flying) {
        followed.seen = false;
    }
    for (const Ref<VFXSpinningHeart>& heart : VFXSpinningHeart::Flying()) {
        const std::optional<Bounds> drawn = heart->ScreenBounds();
        std::array<Vector3, 2> setOff{};
        if (!drawn || !heart->GetRect() ||
            MoveTransformWithCMR::Instance()->WayAhead(*heart->GetRect(), setOff, 1) == 0) {
            continue;
        }
        const Vector2 middle((drawn->min.x + drawn->max.x) / 2, (drawn->min.y + drawn->max.y) / 2);
        // A heart goes back to its pool when it lands and may set off again at once: where its flight
        // started tells a new one.
        auto known = watch.flying.find(heart.Get());
        if (known == watch.flying.end() || known->second.setOff != setOff[0]) {
            ++watch.flights;
            watch.flying.insert_or_assign(heart.Get(), Leaps::Followed{setOff[0], middle, setOff[1], true});
            continue;
        }
        const float leap = Length(middle - known->second.last);
        if (leap > watch.farthest) {
            watch.farthest = leap;
            watch.where = Format(
                "from {:.0f},{:.0f} to {:.0f},{:.0f} at {:.2f} s, on its way from {:.0f},{:.0f} to "
                "{:.0f},{:.0f} of its canvas, that was to {:.0f},{:.0f}",
                known->second.last.x, known->second.last.y, middle.x, middle.y, Time::Now(), setOff[0].x,
                setOff[0].y, setOff[1].x, setOff[1].y, known->second.end.x, known->second.end.y);
        }
        known->second.last = middle;
        known->second.end = setOff[1];
        known->second.seen = true;
    }
    std::erase_if(watch.flying, [](const auto& entry) { return !entry.second.seen; });
}

/// Follows the hearts that fly from here on.
void WatchHeartLeaps(Session&, const Line&) {
    WatchedLeaps() = {.on = true};
}

/// No heart watched went farther than SHARE of the screen's height from one frame to the next: it is seen to
/// fly, wherever the one it flies to goes meanwhile.
void ExpectHeartLeapsUnder(Session&, const Line& line) {
    Leaps& watch = WatchedLeaps();
    const Leaps seen = std::exchange(watch, {});
    const float most = line.Number(0) * static_cast<float>(Screen::Height());
    std::puts(Format("hearts followed: {}; farthest from one frame to the next: {:.0f} pixels, {}",
                     seen.flights, seen.farthest, seen.where)
                  .c_str());
    if (seen.flights == 0) {
        throw Failure("no heart flew");
    }
    if (seen.farthest > most) {
        throw Failure(Format("a heart went {:.0f} pixels in one frame, {}; at most {:.0f} were expected",
                             seen.farthest, seen.where, most));
    }
}

/// Products on their way to the tray: for each, the largest it was drawn, as a share of the product in the
/// slot it flies to, and whether it was ever drawn under what it passes.
struct TrayFlights {
    bool on = false;
    std::map<const ProductToInventory*, float> largest;
    std::map<std::string, int> faults;
};

TrayFlights& WatchedTrayFlights() {
    static TrayFlights flights;
    return flights;
}

void FollowTheTrayFlights() {
    TrayFlights& watch = WatchedTrayFlights();
    if (!watch.on) {
        return;
    }
    for (const Ref<ProductToInventory>& flying : FindAllOfType<ProductToInventory>()) {
        const Ref<TrayItemUI>& item = flying->TrayItem();
        const Ref<Image> slot = item ? item->Owner()->FindInChildren<Image>() : nullptr;
        const std::optional<Bounds> drawn = DrawnOnScreen(*flying->Owner());
        const std::optional<Bounds> landing = slot ? DrawnOnScreen(*slot->Owner()) : std::nullopt;
        if (!drawn || !landing || landing->max.y <= landing->min.y) {
            continue;
        }
        // The slot is turned on its side within the tray: its longer side is its height.
        const float size = std::max(drawn->max.y - drawn->min.y, drawn->max.x - drawn->min.x);
        const float slotSize = std::max(landing->max.y - landing->min.y, landing->max.x - landing->min.x);
        float& largest = watch.largest[flying.Get()];
        largest = std::max(largest, size / slotSize);
        if (!DrawnAfter(DrawPlaceOf(*flying->Owner()), DrawPlaceOf(*slot->Owner()))) {
            ++watch.faults["a product in flight is drawn under the tray it flies to"];
        }
    }
}

/// Watches the products that fly to the tray from here on.
void WatchTrayFlights(Session&, const Line&) {
    WatchedTrayFlights() = {.on = true};
}

/// Every product watched on its way to the tray was drawn, at its largest, at least SHARE of the size of the
/// product in its slot, over the tray: swelling as it flies up to the player, it reads as thrown to the tray
/// rather than as a thing of the room on its floor.
void ExpectTrayFlightsSwell(Session&, const Line& line) {
    const TrayFlights seen = std::exchange(WatchedTrayFlights(), {});
    if (seen.largest.empty()) {
        throw Failure("no product flew to the tray");
    }
    float least = INFINITY;
    for (const auto& [flying, largest] : seen.largest) {
        least = std::min(least, largest);
    }
    std::puts(Format("products flown: {}; the least of their largest sizes: {:.2f} of their slot's",
                     seen.largest.size(), least)
                  .c_str());
    const auto [all, frames] = Tally(seen.faults);
    if (frames > 0) {
        throw Failure(Format("in {} frames:{}", frames, all));
    }
    if (least < line.Number(0)) {
        throw Failure(Format("a product flew to the tray no larger than {:.2f} of its slot's", least));
    }
}

const bool added = Frame::AddSystem(Phase::Layout, 1006, FollowTheTrayFlights) &&
                   AddVerb("watch tray flights", WatchTrayFlights) &&
                   AddVerb("expect tray flights swell SHARE", ExpectTrayFlightsSwell) &&
                   Frame::AddSystem(Phase::Layout, 1005, FollowTheLeaps) &&
                   AddVerb("watch heart leaps", WatchHeartLeaps) &&
                   AddVerb("expect heart leaps under SHARE", ExpectHeartLeapsUnder);

}  // namespace
