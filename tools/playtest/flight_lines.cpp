#include <map>

#include "engine/render/screen.h"
#include "engine/scene/frame.h"
#include "engine/scene/rect_transform.h"
#include "game/guidance/feedback/move_transform_with_cmr.h"
#include "game/guidance/feedback/vfx_particles.h"
#include "session.h"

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

const bool added = Frame::AddSystem(Phase::Layout, 1005, FollowTheLeaps) &&
                   AddVerb("watch heart leaps", WatchHeartLeaps) &&
                   AddVerb("expect heart leaps under SHARE", ExpectHeartLeapsUnder);

}  // namespace
