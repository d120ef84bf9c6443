// The crowd on the floor, watched in every frame: what shows over one guest, their hearts, balloon and work
// clock, stands apart from what shows over another, rows of hearts side by side far enough apart to read as
// two; a work clock stands on its guest's hearts; no message of the floor lies over a guest's hearts,
// balloon, clock or head, over Kessa, the tray or the game bar, nor for more than a moment across a guest's
// body; no flying heart is drawn over a message or a row of hearts, nor under the game bar that it flies to;
// no guest's hearts are drawn over Kessa; Kessa is not drawn over the furniture that stands in front of
// her; and guests who stay put are not heaped on one another or on luggage.
#include "engine/particles/particle_emitter.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "framework/core/extensions/transform_extensions.h"
#include "game/characters/balloons/balloon.h"
#include "game/characters/character.h"
#include "game/characters/space/kept_on_screen.h"
#include "game/characters/space/plane_proj.h"
#include "game/characters/space/projected_navmesh.h"
#include "game/floor/customers/customer.h"
#include "game/floor/hero/hero.h"
#include "game/floor/luggage/deposit.h"
#include "game/floor/mood/customer_mood_ui.h"
#include "game/floor/stations/station.h"
#include "game/guidance/feedback/vfx_particles.h"
#include "game/guidance/feedback/work_clock_ui.h"
#include "session.h"
#include "targets.h"

using namespace engine;

namespace {

/// The least gap between two rows of hearts side by side, as a share of the screen's height: about half a
/// heart.
constexpr float kRowsApart = 0.02f;
/// Frames in a row in which a message may lie across a body, on its way to a clear place: a tenth of a
/// second.
constexpr int kMomentFrames = 6;

struct Watch {
    bool on = false;
    int frames = 0;   ///< Watched with two guests' hearts or balloons showing, or a message or a clock.
    int crowded = 0;  ///< Of which the frames with a fault.
    std::string first;
    std::map<std::string, int> seen;                 ///< Each fault, and in how many frames.
    std::map<const SceneObject*, int> acrossBodies;  ///< Of each message, the frames in a row across a body.
};

Watch& Watched() {
    static auto* watch = new Watch;
    return *watch;
}

/// What shows over a guest, in pixels.
struct Over {
    std::string guest;
    std::vector<Bounds> canvases;
    std::vector<Ref<Canvas>> drawn;
    Bounds all;
    std::optional<Bounds> hearts;
    std::optional<Bounds> clock;
};

Ref<Canvas> ClockOver(const Customer& guest) {
    for (const Ref<WorkClock_UI>& clock : WorkClock_UI::Shown()) {
        if (clock && clock->customer.Get() == &guest) {
            return Canvas::Of(*clock->Owner());
        }
    }
    return nullptr;
}

/// Whether a clock stands on the hearts under it: its middle over them, and no further above them than half
/// its height.
bool OnItsHearts(const Bounds& clock, const Bounds& hearts) {
    const float middle = (clock.min.x + clock.max.x) / 2;
    const float height = clock.max.y - clock.min.y;
    // Pixels run up the screen.
    const float above = clock.min.y - hearts.max.y;
    return middle > hearts.min.x && middle < hearts.max.x && above >= -height / 4 && above <= height / 2;
}

/// Of the screen's height: how far round a flying heart's picture its trail may reach.
constexpr float kTrail = 0.03f;

/// Each flying heart drawn, in pixels, with its order of drawing.
std::vector<std::pair<Bounds, int>> FlyingHearts(std::vector<DrawPlace>* places = nullptr) {
    std::vector<std::pair<Bounds, int>> flying;
    for (const Ref<VFXSpinningHeart>& heart : FindAllOfType<VFXSpinningHeart>()) {
        const Ref<ParticleEmitter> drawn = heart->Owner()->FindInChildren<ParticleEmitter>();
        const Ref<Canvas> canvas = drawn ? Canvas::Of(*drawn->Owner()) : nullptr;
        if (!canvas || !drawn->IsActiveAndEnabled() || drawn->Particles().empty() ||
            !IsShown(*drawn->Owner())) {
            continue;
        }
        const Bounds world = drawn->WorldBounds();
        Bounds seen{Vector3(canvas->WorldToScreen(world.min), 0),
                    Vector3(canvas->WorldToScreen(world.min), 0)};
        for (const Vector3& corner : {world.max, Vector3(world.min.x, world.max.y, world.min.z),
                                      Vector3(world.max.x, world.min.y, world.max.z)}) {
            seen.Encapsulate(Vector3(canvas->WorldToScreen(corner), 0));
        }
        flying.emplace_back(seen, drawn->SortingOrder());
        if (places) {
            places->push_back(DrawPlaceOf(*drawn->Owner()));
        }
    }
    return flying;
}

bool Meets(const Bounds& one, const Bounds& other, Vector2 apart = {}) {
    return one.min.x < other.max.x + apart.x && other.min.x < one.max.x + apart.x &&
           one.min.y < other.max.y + apart.y && other.min.y < one.max.y + apart.y;
}

std::optional<Bounds> OnScreen(const Bounds& world, const Camera& camera) {
    std::optional<Bounds> seen;
    for (const Vector3& corner : {world.min, world.max, Vector3(world.min.x, world.max.y, world.min.z),
                                  Vector3(world.max.x, world.min.y, world.max.z)}) {
        const Vector3 at(Vector2(camera.WorldToScreen(corner)), 0);
        if (!seen) {
            seen = Bounds{at, at};
        }
        seen->Encapsulate(at);
    }
    return seen;
}

std::optional<Bounds> FigureOnScreen(const SceneObject& figure, const Camera& camera) {
    std::optional<Bounds> drawn;
    for (const Ref<MeshRenderer>& renderer : figure.FindAllInChildren<MeshRenderer>()) {
        if (renderer->IsActiveAndEnabled()) {
            if (const std::optional<Bounds> part = OnScreen(renderer->WorldBounds(), camera)) {
                if (!drawn) {
                    drawn = part;
                }
                drawn->Encapsulate(*part);
            }
        }
    }
    return drawn;
}

/// Each part that the figure draws, in pixels.
std::vector<Bounds> PartsOnScreen(const SceneObject& figure, const Camera& camera) {
    std::vector<Bounds> parts;
    for (const Ref<MeshRenderer>& renderer : figure.FindAllInChildren<MeshRenderer>()) {
        if (renderer->IsActiveAndEnabled()) {
            parts.push_back(*OnScreen(renderer->WorldBounds(), camera));
        }
    }
    return parts;
}

std::string Named(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : " and ") + name;
    }
    return text;
}

/// Furniture that stands in front of Kessa, which she is drawn over where they meet on screen: she would be
/// seen standing on it.
std::string FurnitureUnderKessa(Hero& hero, const Camera& camera) {
    const int own = PlaneProj::Instance()->GetSortingOrder(hero.GetTransform()->Position().z);
    const std::vector<Bounds> parts = PartsOnScreen(*hero.GetCharacter()->Owner(), camera);
    for (const Ref<ProjectedNavmesh>& footprint : FindAllOfType<ProjectedNavmesh>()) {
        const Ref<SpriteRenderer> picture = footprint->Owner()->Find<SpriteRenderer>();
        if (!picture || !picture->IsActiveAndEnabled() || picture->SortingOrder() <= own ||
            hero.DrawnOrder() <= picture->SortingOrder()) {
            continue;
        }
        const std::optional<Bounds> drawn = OnScreen(picture->WorldBounds(), camera);
        if (drawn && std::ranges::any_of(parts, [&](const Bounds& part) { return Meets(*drawn, part); })) {
            return Format("Kessa is drawn over {}, which stands in front of her", footprint->Owner()->Name());
        }
    }
    return "";
}

/// How much of the smaller of two guests who stay put another may cover before they read as one heap.
constexpr float kHeapShare = 0.25f;

float Area(const Bounds& bounds) {
    return std::max(0.f, bounds.max.x - bounds.min.x) * std::max(0.f, bounds.max.y - bounds.min.y);
}

/// Two guests who stay put, sitting, standing in a line or being treated, one drawn over much of the other;
/// or a guest and a container of luggage.
std::string GuestsHeaped(const Camera& camera) {
    std::vector<std::pair<std::string, Bounds>> still;
    for (const Ref<Customer>& guest : Customer::customers) {
        const Ref<Character> figure = guest && guest->IsActiveAndEnabled() ? guest->GetCharacter() : nullptr;
        if (!figure || figure->run) {
            continue;
        }
        if (const std::optional<Bounds> drawn = FigureOnScreen(*figure->Owner(), camera)) {
            const Ref<Station> at = guest->currentStation;
            still.emplace_back(guest->Owner()->Name() + (at ? " at " + at->Owner()->Name() : ""), *drawn);
        }
    }
    const size_t guests = still.size();
    // The luggage's containers stand on the floor among them.
    for (const Ref<Deposit>& container : FindAllOfType<Deposit>()) {
        std::optional<Bounds> drawn;
        for (const Ref<SpriteRenderer>& picture : container->Owner()->FindAllInChildren<SpriteRenderer>()) {
            if (const std::optional<Bounds> part =
                    picture->IsActiveAndEnabled() ? OnScreen(picture->WorldBounds(), camera) : std::nullopt) {
                drawn = drawn ? drawn : part;
                drawn->Encapsulate(*part);
            }
        }
        if (drawn) {
            still.emplace_back(container->Owner()->Name(), *drawn);
        }
    }
    for (size_t i = 0; i < guests; ++i) {
        for (size_t j = i + 1; j < still.size(); ++j) {
            const Bounds& one = still[i].second;
            const Bounds& other = still[j].second;
            const Bounds both{Vector3(std::max(one.min.x, other.min.x), std::max(one.min.y, other.min.y), 0),
                              Vector3(std::min(one.max.x, other.max.x), std::min(one.max.y, other.max.y), 0)};
            // Luggage is small: any of a guest over it, or of it over a guest, reads as a heap.
            const float share = j < guests ? kHeapShare : 0;
            if (Area(both) > share * std::min(Area(one), Area(other))) {
                return Format("{} and {}, who stay put, are drawn over one another", still[i].first,
                              still[j].first);
            }
        }
    }
    return "";
}

std::string CrowdFault(const Camera& camera, int& showing) {
    std::vector<Over> overs;
    std::vector<std::pair<std::string, Bounds>> heads;
    std::vector<std::pair<std::string, Bounds>> bodies;
    int clocks = 0;
    std::string clockApart;  ///< The first clock found apart from its guest.
    for (const Ref<Customer>& guest : Customer::customers) {
        if (!guest || !guest->IsActiveAndEnabled()) {
            continue;
        }
        Over over{guest->Owner()->Name(), {}, {}, {}, {}, {}};
        const Ref<Character> figure = guest->GetCharacter();
        const Ref<Canvas> hearts = guest->moodUI ? guest->moodUI->parentCanvas : nullptr;
        const Ref<Canvas> clock = ClockOver(*guest);
        // A balloon that closes, its order served, fades where it stands: no longer read, it may be crossed.
        const Ref<Balloon> balloon = figure ? figure->GetBalloon() : nullptr;
        for (const Ref<Canvas>& canvas :
             {hearts, balloon && !balloon->IsClosing() ? balloon->parentCanvas : nullptr, clock}) {
            if (const std::optional<Bounds> seen = canvas ? ScreenBoundsOf(*canvas->Owner()) : std::nullopt) {
                over.all = over.canvases.empty() ? *seen : over.all;
                over.all.Encapsulate(*seen);
                over.canvases.push_back(*seen);
                over.drawn.push_back(canvas);
                if (canvas == hearts) {
                    over.hearts = seen;
                } else if (canvas == clock) {
                    over.clock = seen;
                    ++clocks;
                }
            }
        }
        if (over.clock && over.hearts && !OnItsHearts(*over.clock, *over.hearts) && clockApart.empty()) {
            clockApart = Format("the work clock of {} stands apart from their hearts", over.guest);
        }
        if (!over.canvases.empty()) {
            overs.push_back(over);
        }
        if (const std::optional<Bounds> body =
                figure ? FigureOnScreen(*figure->Owner(), camera) : std::nullopt) {
            bodies.emplace_back(over.guest, *body);
        }

        const Ref<Transform> head =
            figure ? TransformExtensions::FindRecursive(figure->GetTransform(), "Head") : nullptr;
        if (const std::optional<Bounds> seen = head ? FigureOnScreen(*head->Owner(), camera) : std::nullopt) {
            heads.emplace_back(over.guest, *seen);
        }
    }
    const std::vector<Ref<SceneObject>> messages = VisibleObjects("VFXTextCanvas");
    // A frame counts with two guests' overheads, or with a message or a clock and someone to cover.
    showing =
        static_cast<int>(overs.size()) >= 2 || ((!messages.empty() || clocks > 0) && !overs.empty()) ? 2 : 0;
    if (!clockApart.empty()) {
        return clockApart;
    }
    std::vector<DrawPlace> flyingPlaces;
    const std::vector<std::pair<Bounds, int>> flying = FlyingHearts(&flyingPlaces);
    for (const Over& over : overs) {
        if (over.hearts) {
            // The row is the first of what shows over a guest.
            for (const auto& [heart, order] : flying) {
                if (Meets(heart, *over.hearts) && order >= over.drawn.front()->SortingOrder()) {
                    return Format("a flying heart is drawn over the hearts of {}", over.guest);
                }
            }
        }
    }
    // A heart flies to the score on the game bar, and is seen over the bar as it lands, but where it meets
    // what shows over a guest standing under the bar, and goes under that.
    if (const std::vector<Ref<SceneObject>> bars = VisibleObjects("ScoreBar"); bars.size() == 1) {
        const std::optional<Bounds> bar = ScreenBoundsOf(*bars.front());
        for (size_t i = 0; i < flying.size(); ++i) {
            // As the floor sees the heart, trail and all: a little wider than its picture.
            const float trail = kTrail * static_cast<float>(Screen::Height());
            const bool overAGuest = std::ranges::any_of(
                overs, [&](const Over& over) { return Meets(flying[i].first, over.all, {trail, trail}); });
            if (bar && !overAGuest && Meets(flying[i].first, *bar) &&
                !DrawnAfter(flyingPlaces[i], DrawPlaceOf(*bars.front()))) {
                return std::string("a flying heart is drawn under the game bar");
            }
        }
    }
    const float apart = kRowsApart * static_cast<float>(Screen::Height());
    for (size_t i = 0; i < overs.size(); ++i) {
        for (size_t j = i + 1; j < overs.size(); ++j) {
            for (const Bounds& one : overs[i].canvases) {
                for (const Bounds& other : overs[j].canvases) {
                    if (Meets(one, other, {apart, 0})) {
                        return Format("what shows over {} meets what shows over {}", overs[i].guest,
                                      overs[j].guest);
                    }
                }
            }
        }
    }
    const Ref<Hero> hero = Hero::Instance();
    const std::optional<Bounds> kessa =
        hero && hero->GetCharacter() ? FigureOnScreen(*hero->GetCharacter()->Owner(), camera) : std::nullopt;
    if (kessa) {
        const std::vector<Bounds> parts = PartsOnScreen(*hero->GetCharacter()->Owner(), camera);
        // A row of hearts, the first of what shows over a guest; their balloon and clock are read over her.
        for (const Over& over : overs) {
            const bool onKessa = over.hearts && std::ranges::any_of(parts, [&](const Bounds& part) {
                                     return Meets(over.canvases.front(), part);
                                 });
            if (onKessa && over.drawn.front()->SortingOrder() >= hero->DrawnOrder()) {
                return Format("the hearts of {} are drawn over Kessa", over.guest);
            }
        }
    }
    if (kessa) {
        if (std::string over = FurnitureUnderKessa(*hero, camera); !over.empty()) {
            return over;
        }
    }
    if (std::string heap = GuestsHeaped(camera); !heap.empty()) {
        return heap;
    }
    for (const Ref<SceneObject>& canvas : messages) {
        const std::optional<Bounds> message = ScreenBoundsOf(*canvas);
        if (!message) {
            continue;
        }
        const Ref<Label> text = canvas->FindInChildren<Label>();
        const std::string said = text ? "'" + text->Text() + "'" : canvas->DebugPath();
        const int order = canvas->Find<Canvas>()->SortingOrder();

        for (const auto& [heart, drawnAt] : flying) {
            if (Meets(heart, *message) && drawnAt >= order) {
                return Format("a flying heart is drawn over {}", said);
            }
        }
        std::vector<std::string> under;
        for (const Over& over : overs) {
            if (Meets(*message, over.all)) {
                under.push_back("what shows over " + over.guest);
            }
        }
        for (const auto& [guest, head] : heads) {
            if (Meets(*message, head)) {
                under.push_back("the head of " + guest);
            }
        }
        if (kessa && Meets(*message, *kessa)) {
            under.emplace_back("Kessa");
        }
        for (const Ref<KeptClearOfMessages>& kept : FindAllOfType<KeptClearOfMessages>()) {
            if (const std::optional<Bounds> seen = ScreenBoundsOf(*kept->Owner());
                seen && Meets(*message, *seen)) {
                under.push_back(kept->Owner()->Name());
            }
        }
        // Across a body it may pass for a moment, on its way to a clear place.
        std::vector<std::string> across;
        for (const auto& [guest, body] : bodies) {
            if (Meets(*message, body)) {
                across.push_back("the body of " + guest);
            }
        }
        int& frames = Watched().acrossBodies[canvas.Get()];
        frames = across.empty() ? 0 : frames + 1;
        if (frames > kMomentFrames) {
            under.insert(under.end(), across.begin(), across.end());
        }
        if (!under.empty()) {
            return Format("{} lies over {}", said, Named(under));
        }
    }
    return "";
}

void LookAtTheCrowd() {
    Watch& watch = Watched();
    const Ref<Camera> camera = watch.on && PlaneProj::Exists() ? PlaneProj::GetMainCamera() : nullptr;
    if (!camera) {
        return;
    }
    int showing = 0;
    const std::string fault = CrowdFault(*camera, showing);
    if (showing < 2) {
        return;
    }
    ++watch.frames;
    if (!fault.empty()) {
        if (watch.crowded++ == 0) {
            watch.first = fault;
        }
        ++watch.seen[fault];
    }
}

/// Watches the crowd in every frame from here on.
void WatchCrowd(Session&, const Line&) {
    Watched() = {true, 0, 0, "", {}, {}};
}

/// In every frame watched, with at least two guests' hearts or balloons showing, the crowd read clearly.
void ExpectCrowdReadable(Session&, const Line&) {
    const Watch& watch = Watched();
    if (watch.frames == 0) {
        throw Failure("no frame was watched with two guests' hearts or balloons showing");
    }
    if (watch.crowded > 0) {
        std::string all;
        for (const auto& [fault, frames] : watch.seen) {
            all += Format("\n  {} frames: {}", frames, fault);
        }
        throw Failure(Format("{} of the {} frames watched were crowded; first, {}; all:{}", watch.crowded,
                             watch.frames, watch.first, all));
    }
}

const bool added = Frame::AddSystem(Phase::Layout, 1001, LookAtTheCrowd) &&
                   AddVerb("watch crowd", WatchCrowd) &&
                   AddVerb("expect crowd readable", ExpectCrowdReadable);

}  // namespace
