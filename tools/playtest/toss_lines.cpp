// Products fetched into the tray, watched in every frame of their flight: a product that leaves a counter or
// a cooker for the tray at the bottom of the screen is seen tossed up and falling into it. It is not seen for
// long drifting below where it set off, away from the tray, slower than a thing falls: there it would read as
// a cup standing on the bare floor or hanging beside the furniture.
#include "engine/render/screen.h"
#include "engine/scene/frame.h"
#include "engine/ui/image.h"
#include "game/characters/space/kept_on_screen.h"
#include "game/floor/tray/product_to_inventory.h"
#include "game/floor/tray/tray_ui.h"
#include "session.h"

using namespace engine;

namespace {

/// Screen heights a second below which a flight is seen to drift rather than fall.
constexpr float kFalling = 1;

struct Toss {
    float launch = 0;  ///< The lower edge of its picture when first seen, in the screen's pixels, y up.
    Vector2 from;      ///< The middle of its picture then.
    Vector2 last;      ///< And in the last frame.
    double lastTime = 0;
    std::string what;  ///< The picture's file.
    int frames = 0;
    int low = 0;  ///< Frames in which it drifted below that, clear of the tray.
    bool seen = false;
};

struct Tosses {
    bool on = false;
    std::map<const ProductToInventory*, Toss> flying;
    std::vector<Toss> landed;
};

Tosses& Watched() {
    static auto* watch = new Tosses;
    return *watch;
}

bool Meets(const Bounds& one, const Bounds& other) {
    return one.min.x < other.max.x && other.min.x < one.max.x && one.min.y < other.max.y &&
           other.min.y < one.max.y;
}

void WatchTheTosses() {
    Tosses& watch = Watched();
    if (!watch.on) {
        return;
    }
    std::optional<Bounds> tray;
    for (const Ref<TrayUI>& each : FindAllOfType<TrayUI>()) {
        tray = ScreenBoundsOf(*each->Owner());
    }
    for (auto& [flight, toss] : watch.flying) {
        toss.seen = false;
    }
    for (const Ref<ProductToInventory>& flight : FindAllOfType<ProductToInventory>()) {
        const Ref<Image> picture = flight->FindInChildren<Image>();
        const std::optional<Bounds> drawn = picture ? ScreenBoundsOf(*picture->Owner()) : std::nullopt;
        if (!drawn) {
            continue;
        }
        auto known = watch.flying.find(flight.Get());
        if (known == watch.flying.end()) {
            const Ref<Sprite> sprite = picture->GetSprite();
            known = watch.flying
                        .emplace(flight.Get(), Toss{.launch = drawn->min.y,
                                                    .from = Vector2(drawn->Center()),
                                                    .last = Vector2(drawn->Center()),
                                                    .lastTime = Time::Now(),
                                                    .what = sprite ? sprite->AssetPath() : ""})
                        .first;
        }
        Toss& toss = known->second;
        toss.seen = true;
        ++toss.frames;
        const Vector2 middle(drawn->Center());
        const double elapsed = Time::Now() - toss.lastTime;
        const float speed = elapsed > 0 ? Length(middle - toss.last) / static_cast<float>(Screen::Height()) /
                                              static_cast<float>(elapsed)
                                        : 0;
        toss.last = middle;
        toss.lastTime = Time::Now();
        // A pixel's grace, for the first frames of a flight that sets off level.
        if (drawn->min.y < toss.launch - 1 && speed < kFalling && !(tray && Meets(*drawn, *tray))) {
            ++toss.low;
        }
    }
    std::erase_if(watch.flying, [&](const auto& each) {
        if (!each.second.seen) {
            watch.landed.push_back(each.second);
        }
        return !each.second.seen;
    });
}

void WatchTosses(Session&, const Line&) {
    Watched() = {.on = true};
}

/// Every flight to the tray since `watch tosses` spent at most that share of its frames drifting below where
/// it set off, clear of the tray.
void ExpectTossed(Session&, const Line& line) {
    Tosses& watch = Watched();
    std::vector<Toss> all = watch.landed;
    for (const auto& [flight, toss] : watch.flying) {
        all.push_back(toss);
    }
    watch = {};
    if (all.empty()) {
        throw Failure("nothing flew to the tray");
    }
    const float most = line.Number(0);
    const auto shareOf = [](const Toss& toss) {
        return toss.frames > 0 ? static_cast<float>(toss.low) / static_cast<float>(toss.frames) : 0.f;
    };
    const Toss& worst = *std::ranges::max_element(all, {}, shareOf);
    const auto faulty = std::ranges::count_if(all, [&](const Toss& toss) { return shareOf(toss) > most; });
    const std::string lowest = Format("{} from {:.0f}, {:.0f} drifted low for {:.0f}% of its way", worst.what,
                                      worst.from.x, worst.from.y, shareOf(worst) * 100);
    std::puts(Format("flights to the tray: {}; the lowest, {}", all.size(), lowest).c_str());
    if (faulty > 0) {
        throw Failure(
            Format("{} of {} flights drifted low over the floor for more than {:.0f}% of their way; {}",
                   faulty, all.size(), most * 100, lowest));
    }
}

const bool added = Frame::AddSystem(Phase::Layout, 1004, WatchTheTosses) &&
                   AddVerb("watch tosses", WatchTosses) && AddVerb("expect tossed SHARE", ExpectTossed);

}  // namespace
