// What stands still in the room for a guest or for Kessa, watched in every frame: what a guest was given, on
// their table, bench, basin or chair, and what waits on a counter to be fetched (a jug, an urn, a basket of
// oranges) rests on a piece of furniture. Under the lowest point of its picture some other piece of the
// room's furniture is drawn, not the bare floor or the air. What flies to the tray is not watched: it is on
// its way.
#include "engine/render/sprite_renderer.h"
#include "engine/scene/frame.h"
#include "game/characters/space/plane_anchor.h"
#include "game/floor/buttons/item_button.h"
#include "game/floor/stations/station.h"
#include "game/flow/levels/level.h"
#include "game/flow/scheduling/level_scheduler.h"
#include "session.h"

using namespace engine;

namespace {

/// Walls, floors, rugs and the shadows of figures are drawn at this order or below.
constexpr int kBackground = -500;
/// How opaque a picture must be at a point to be drawn there.
constexpr float kOpaque = 0.5f;
/// World units below the lowest point of a thing that its support may begin: the line drawn round it.
constexpr float kSlack = 0.08f;

struct Resting {
    int things = 0;  ///< Different things seen at rest.
    int frames = 0;
    std::map<std::string, std::string> faults;  ///< The first of each thing, by its name.
    std::set<const Renderer*> seen;
};

struct Watch {
    bool on = false;
    Resting resting;
};

Watch& Watched() {
    static auto* watch = new Watch;
    return *watch;
}

bool OpaqueAt(const SpriteRenderer& renderer, Vector2 point) {
    const Ref<Sprite>& sprite = renderer.GetSprite();
    const Bounds bounds = renderer.WorldBounds();
    const Vector2 size(bounds.Size());
    if (!sprite || size.x <= 0 || size.y <= 0 || point.x < bounds.min.x || point.x > bounds.max.x ||
        point.y < bounds.min.y || point.y > bounds.max.y) {
        return false;
    }
    return sprite->AlphaAt((point - Vector2(bounds.min)) / size) >= kOpaque;
}

/// The lowest point of its picture, in the middle half of its width: where it touches what carries it.
std::optional<Vector2> FootOf(const SpriteRenderer& thing) {
    const Bounds bounds = thing.WorldBounds();
    constexpr int kRows = 60;
    for (int row = 0; row < kRows; ++row) {
        const float y = bounds.min.y + bounds.Size().y * static_cast<float>(row) / kRows;
        for (const float across : {0.5f, 0.4f, 0.6f, 0.3f, 0.7f, 0.25f, 0.75f}) {
            const Vector2 point(bounds.min.x + bounds.Size().x * across, y);
            if (OpaqueAt(thing, point)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

/// What is wrong with where it rests; empty if nothing is.
std::string FaultOf(const SpriteRenderer& thing, const std::vector<Ref<SpriteRenderer>>& furniture) {
    const std::optional<Vector2> foot = FootOf(thing);
    if (!foot) {
        return "";
    }
    for (const Ref<SpriteRenderer>& piece : furniture) {
        if (piece.Get() == &thing) {
            continue;
        }
        for (const float below : {0.f, kSlack / 2, kSlack}) {
            if (OpaqueAt(*piece, *foot - Vector2(0, below))) {
                return "";
            }
        }
    }
    return Format("its foot at {:.2f}, {:.2f} rests on no furniture", foot->x, foot->y);
}

void Look(Resting& resting, const SpriteRenderer& thing, const std::string& name,
          const std::vector<Ref<SpriteRenderer>>& furniture) {
    if (!thing.IsActiveAndEnabled() || !thing.GetSprite() || thing.GetColor().a <= 0) {
        return;
    }
    resting.things += resting.seen.insert(&thing).second ? 1 : 0;
    if (const std::string fault = FaultOf(thing, furniture);
        !fault.empty() && !resting.faults.contains(name)) {
        const Ref<Level> level = LevelScheduler::CurrentLevel();
        resting.faults.emplace(name, Format("{} ({}): {}", name, level ? level->Name() : "", fault));
    }
}

void LookAtWhatRests() {
    Watch& watch = Watched();
    if (!watch.on) {
        return;
    }
    std::vector<Ref<SpriteRenderer>> furniture;
    for (const Ref<SpriteRenderer>& renderer : FindAllOfType<SpriteRenderer>()) {
        if (renderer->IsActiveAndEnabled() && renderer->SortingOrder() > kBackground &&
            renderer->GetColor().a > 0) {
            furniture.push_back(renderer);
        }
    }
    ++watch.resting.frames;
    for (const Ref<Station>& station : Station::AllStations()) {
        const Ref<Transform> served =
            station && station->ShowsServed() ? station->GetTransform()->FindChild("Served") : nullptr;
        if (const Ref<SpriteRenderer> thing = served ? served->Find<SpriteRenderer>() : nullptr) {
            Look(watch.resting, *thing, "what " + station->Name() + " was given", furniture);
        }
    }
    // Of the buttons, those that stand on a piece of furniture, as their anchor to the floor below it says:
    // an oven or a stove stands on the floor itself.
    for (const Ref<ItemButton>& button : FindAllOfType<ItemButton>()) {
        const Ref<SpriteRenderer> thing = button->IsActiveAndEnabled() && button->Find<PlaneAnchor>()
                                              ? button->GetSpriteRenderer()
                                              : nullptr;
        if (thing) {
            Look(watch.resting, *thing, button->Name(), furniture);
        }
    }
}

void WatchAtRest(Session&, const Line&) {
    Watched() = {.on = true};
}

void ExpectAtRest(Session&, const Line&) {
    Watch& watch = Watched();
    const Resting resting = std::exchange(watch.resting, {});
    watch.on = false;
    std::puts(Format("things at rest: {}, over {} frames; off any furniture: {}", resting.things,
                     resting.frames, resting.faults.size())
                  .c_str());
    if (resting.things == 0) {
        throw Failure("nothing was seen at rest");
    }
    if (!resting.faults.empty()) {
        std::string all;
        for (const auto& [name, fault] : resting.faults) {
            all += "\n  " + fault;
        }
        throw Failure(Format("{} things rest on no furniture:{}", resting.faults.size(), all));
    }
}

const bool added = Frame::AddSystem(Phase::Layout, 1005, LookAtWhatRests) &&
                   AddVerb("watch at rest", WatchAtRest) &&
                   AddVerb("expect at rest on furniture", ExpectAtRest);

}  // namespace
