// Who is drawn over whom on the floor, watched in every frame: a guest on the move does not walk through one
// who stays put (seated, lying, standing in a line), nor through the back of a seat, chair or armchair;
// nobody, guest or figure of a cinematic, nor a piece of furniture over Kessa, is drawn over one who stands
// in front of them; guests who stay put are not heaped on one another, nor on Kessa where she stands to
// serve them, nor does she stand on the arm of their seat; no guest is drawn over Kessa where nothing of
// the room stands between them; and one who waits in a line at a desk stands clear of its end. Two figures
// may meet so for a glimpse, a few frames of the whole day, which no player sees; a guest may pass in front
// of Kessa, or her arm reach over a seat's edge, for a fifth of a second.
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/characters/character.h"
#include "game/characters/cinematic_character.h"
#include "game/characters/space/plane_proj.h"
#include "game/characters/space/projected_navmesh.h"
#include "game/floor/customers/customer.h"
#include "game/floor/hero/hero.h"
#include "game/floor/stations/checkout_station.h"
#include "game/floor/stations/station.h"
#include "session.h"
#include "targets.h"

using namespace engine;

namespace {

/// How much of the smaller of two bodies another may cover before the two read as one: a hand or a shoulder.
constexpr float kCoverShare = 0.2f;
/// How much of Kessa, or of a guest who stays put beside her, the other may cover while she serves them: she
/// stands at their shoulder, and beyond that the two read as one.
constexpr float kBesideKessa = 0.4f;
/// How much of Kessa, or of the seat of one she serves, may cover the other where she stands in front of it:
/// a hand or a shoulder on its edge.
constexpr float kOnTheEdge = 0.3f;
/// How much of the width of one who waits in the line at a desk may stand before the desk's end: a hand on
/// it.
constexpr float kAtTheDesk = 0.1f;
/// The pose of those who sit where they are served.
constexpr std::string_view kSitting = "sit";
/// How far in front of, or behind, one who stays put a walker must pass, in world units of depth, for the two
/// to read as one in front of the other rather than one inside the other.
constexpr float kThroughDepth = 0.35f;
/// How deep on the floor a seat, chair or armchair stands behind its front edge, in world units: a walker
/// whose feet are there is inside it.
constexpr float kFurnitureDepth = 0.45f;
/// How near the place where one sits a guest who sits down or gets up walks, in world units.
constexpr float kTakingASeat = 0.3f;
/// Frames of a day, in all, in which two figures may meet so before a player would see it: a glimpse as one
/// turns a corner by the other. They need not be in a row: a fault that comes and goes is seen all the same.
constexpr int kGlimpseFrames = 3;
/// Frames of a day in which one guest may pass in front of Kessa, nearer the viewer, as one who walks by her.
constexpr int kPassingFrames = 12;
/// How far in from its sides a walker's feet must be to be inside it.
constexpr float kFurnitureInset = 0.25f;

struct Figure {
    std::string name;
    Vector3 feet;
    float depth = 0;  ///< That of the place on the floor where the feet stand on screen.
    bool walks = false;
    bool kessa = false;
    bool actor = false;  ///< In a cinematic, where the shot decides who stands where.
    Bounds body;
    std::vector<Bounds> parts;
    DrawPlace drawn;
    const Station* station = nullptr;  ///< Where a guest sits, or goes to sit, or gets up from.
};

/// What a player would see wrong, and where the figures stood when it was first seen.
struct Fault {
    std::string what;
    std::string where;
    int glimpse = kGlimpseFrames;  ///< Frames of a day in which it may be seen.
};

struct Watch {
    bool on = false;
    int frames = 0;
    /// Each fault: the frames it was seen in, and where it was first seen.
    std::map<std::string, std::pair<int, std::string>> seen;
    std::map<std::string, int> glimpse;  ///< Each fault: the frames in which it may be seen.
};

Watch& Watched() {
    static auto* watch = new Watch;
    return *watch;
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

float Area(const Bounds& bounds) {
    return std::max(0.f, bounds.max.x - bounds.min.x) * std::max(0.f, bounds.max.y - bounds.min.y);
}

Bounds Overlap(const Bounds& one, const Bounds& other) {
    return {Vector3(std::max(one.min.x, other.min.x), std::max(one.min.y, other.min.y), 0),
            Vector3(std::min(one.max.x, other.max.x), std::min(one.max.y, other.max.y), 0)};
}

/// How much of the smaller of the two the other covers.
float Covered(const Bounds& one, const Bounds& other) {
    const float smaller = std::min(Area(one), Area(other));
    return smaller > 0 ? Area(Overlap(one, other)) / smaller : 0;
}

std::optional<Figure> FigureOf(const std::string& name, const Character& figure, bool kessa,
                               const Camera& camera) {
    const Vector3 feet = figure.GetTransform()->Position();
    Figure seen{name, feet, PlaneProj::Instance()->Z(feet.y), figure.run, kessa, false, {}, {}, {}};
    Ref<MeshRenderer> first;
    for (const Ref<MeshRenderer>& renderer : figure.Owner()->FindAllInChildren<MeshRenderer>()) {
        if (!renderer->IsActiveAndEnabled()) {
            continue;
        }
        const Bounds part = *OnScreen(renderer->WorldBounds(), camera);
        seen.body = seen.parts.empty() ? part : seen.body;
        seen.body.Encapsulate(part);
        seen.parts.push_back(part);
        first = first ? first : renderer;
    }
    if (!first) {
        return std::nullopt;
    }
    seen.drawn = DrawPlaceOf(*first->Owner());
    return seen;
}

std::vector<Figure> Figures(const Camera& camera) {
    std::vector<Figure> figures;
    for (const Ref<Customer>& guest : Customer::customers) {
        const Ref<Character> figure = guest && guest->IsActiveAndEnabled() ? guest->GetCharacter() : nullptr;
        if (figure) {
            const Ref<Station> at = guest->currentStation;
            const std::string name =
                guest->Owner()->Name() + (at && !figure->run ? " at " + at->Owner()->Name() : "");
            if (std::optional<Figure> seen = FigureOf(name, *figure, false, camera)) {
                seen->station = at.Get();
                figures.push_back(std::move(*seen));
            }
        }
    }
    if (const Ref<Hero> hero = Hero::Instance(); hero && hero->IsActiveAndEnabled() && hero->GetCharacter()) {
        if (std::optional<Figure> seen = FigureOf("Kessa", *hero->GetCharacter(), true, camera)) {
            figures.push_back(std::move(*seen));
        }
    }
    for (const Ref<CinematicCharacter>& actor : FindAllOfType<CinematicCharacter>()) {
        const Ref<Character> figure = actor->IsActiveAndEnabled() ? actor->GetCharacter() : nullptr;
        if (std::optional<Figure> seen =
                figure ? FigureOf(actor->Owner()->Name(), *figure, false, camera) : std::nullopt) {
            seen->actor = true;
            figures.push_back(std::move(*seen));
        }
    }
    return figures;
}

/// Whether a piece of the room is drawn between the two figures where the nearer covers Kessa: then she is
/// hidden by the room as much as by the guest.
bool RoomBetween(const Figure& kessa, const Figure& guest, const Camera& camera) {
    const PlaneProj& projection = *PlaneProj::Instance();
    const int own = projection.GetSortingOrder(kessa.feet.z);
    const int other = projection.GetSortingOrder(guest.feet.z);
    for (const Ref<ProjectedNavmesh>& footprint : FindAllOfType<ProjectedNavmesh>()) {
        const Ref<SpriteRenderer> picture = footprint->Owner()->Find<SpriteRenderer>();
        if (!picture || !picture->IsActiveAndEnabled() || picture->SortingOrder() <= own ||
            picture->SortingOrder() > other) {
            continue;
        }
        const Bounds drawn = *OnScreen(picture->WorldBounds(), camera);
        if (std::ranges::any_of(kessa.parts,
                                [&](const Bounds& part) { return Area(Overlap(drawn, part)) > 0; })) {
            return true;
        }
    }
    return false;
}

/// A walker whose feet are on the floor that a seat, chair or armchair stands on, behind its front: drawn
/// under it, they are cut at the waist by its back. Or one who passes behind it and is drawn over it. Sitting
/// down on it, or getting up, is not walking through it.
std::optional<Fault> FurnitureWalkedThrough(const Figure& walker, const Camera& camera) {
    for (const Ref<Station>& station : FindAllOfType<Station>()) {
        const Ref<SpriteRenderer> picture = station->Owner()->Find<SpriteRenderer>();
        if (!picture || !picture->IsActiveAndEnabled()) {
            continue;
        }
        bool seated = walker.station == station.Get();
        for (int i = 0; i < station->customerPoints.Count(); ++i) {
            const Vector3 place = station->customerPoints.Item(i)->WorldPosition();
            seated = seated || Distance(Vector2(walker.feet), Vector2(place)) < kTakingASeat;
        }
        const Bounds drawn = picture->WorldBounds();
        const float front = station->GetTransform()->Position().y;
        // Behind it, and yet drawn over its back.
        if (!seated && walker.feet.y > front && DrawnAfter(walker.drawn, DrawPlaceOf(*picture->Owner())) &&
            Covered(walker.body, *OnScreen(drawn, camera)) > kCoverShare) {
            return Fault{
                Format("{} is drawn over {}, which stands in front", walker.name, station->Owner()->Name()),
                Format("at {:.2f}, {:.2f}", walker.feet.x, walker.feet.y)};
        }
        if (!seated && walker.feet.x > drawn.min.x + kFurnitureInset &&
            walker.feet.x < drawn.max.x - kFurnitureInset && walker.feet.y > front &&
            walker.feet.y < drawn.min.y + kFurnitureDepth) {
            return Fault{Format("{} walks through {}", walker.name, station->Owner()->Name()),
                         Format("at {:.2f}, {:.2f}", walker.feet.x, walker.feet.y)};
        }
    }
    return std::nullopt;
}

/// A seat, chair, armchair or scale drawn over Kessa though she stands in front of it, or though she is drawn
/// over a guest who stands in front of it: she would be drawn between the two, out of her depth.
std::optional<Fault> FurnitureOverKessa(const Figure& kessa, const std::vector<Figure>& figures,
                                        const Camera& camera) {
    for (const Ref<Station>& station : FindAllOfType<Station>()) {
        const Ref<SpriteRenderer> picture = station->Owner()->Find<SpriteRenderer>();
        if (!picture || !picture->IsActiveAndEnabled() ||
            !DrawnAfter(DrawPlaceOf(*picture->Owner()), kessa.drawn) ||
            Covered(kessa.body, *OnScreen(picture->WorldBounds(), camera)) <= kCoverShare) {
            continue;
        }
        const float front = station->GetTransform()->Position().y;
        const std::string at = Format("at {:.2f}, {:.2f}", kessa.feet.x, kessa.feet.y);
        if (kessa.feet.y < front) {
            return Fault{Format("{} is drawn over Kessa, who stands in front", station->Owner()->Name()), at};
        }
        for (const Figure& guest : figures) {
            if (!guest.kessa && !guest.actor && guest.feet.y < front &&
                DrawnAfter(kessa.drawn, guest.drawn) && Covered(kessa.body, guest.body) > kCoverShare) {
                return Fault{Format("Kessa is drawn over {} and under {}, which stands behind them",
                                    guest.name, station->Owner()->Name()),
                             at};
            }
        }
    }
    return std::nullopt;
}

/// Kessa standing still in front of a seat, chair or armchair so far in that she stands on its arm or its
/// edge, against the one who sits there, rather than beside it. Where she works over the piece itself, as at
/// a basin, she is meant to. A reach of her arm as she serves may cross its edge for a moment.
std::optional<Fault> KessaOnASeat(const Figure& kessa, const Camera& camera) {
    for (const Ref<Station>& station : FindAllOfType<Station>()) {
        const Ref<SpriteRenderer> picture = station->Owner()->Find<SpriteRenderer>();
        if (!picture || !picture->IsActiveAndEnabled() || !station->IsOccupied() ||
            station->customerWaitingAnimation != kSitting ||
            kessa.feet.y >= station->GetTransform()->Position().y) {
            continue;
        }
        if (Covered(kessa.body, *OnScreen(picture->WorldBounds(), camera)) > kOnTheEdge) {
            return Fault{Format("Kessa stands on {}", station->Owner()->Name()),
                         Format("at {:.2f}, {:.2f}", kessa.feet.x, kessa.feet.y), kPassingFrames};
        }
    }
    return std::nullopt;
}

/// One who waits in the line at a desk standing against its end, their body over its front and their hearts
/// over the wall behind it, rather than clear of it at the head of the line.
std::optional<Fault> AgainstTheDesk(const Figure& guest, const Camera& camera) {
    const auto* desk = dynamic_cast<const CheckoutStation*>(guest.station);
    const Ref<SpriteRenderer> picture = desk ? desk->Owner()->Find<SpriteRenderer>() : nullptr;
    if (!picture || !picture->IsActiveAndEnabled()) {
        return std::nullopt;
    }
    const Bounds drawn = *OnScreen(picture->WorldBounds(), camera);
    const float width = guest.body.max.x - guest.body.min.x;
    const float over = std::min(guest.body.max.x, drawn.max.x) - std::max(guest.body.min.x, drawn.min.x);
    if (width > 0 && over / width > kAtTheDesk) {
        return Fault{Format("{} stands against {}", guest.name, desk->Owner()->Name()),
                     Format("at {:.2f}, {:.2f}, {:.0f} % of them before it", guest.feet.x, guest.feet.y,
                            100 * over / width)};
    }
    return std::nullopt;
}

std::vector<Fault> FaultsOf(const std::vector<Figure>& figures, const Camera& camera) {
    std::vector<Fault> faults;
    for (const Figure& walker : figures) {
        if (walker.walks && !walker.kessa && !walker.actor) {
            if (std::optional<Fault> through = FurnitureWalkedThrough(walker, camera)) {
                faults.push_back(std::move(*through));
            }
        }
        if (!walker.walks && !walker.kessa && !walker.actor) {
            if (std::optional<Fault> against = AgainstTheDesk(walker, camera)) {
                faults.push_back(std::move(*against));
            }
        }
        if (walker.kessa) {
            if (std::optional<Fault> over = FurnitureOverKessa(walker, figures, camera)) {
                faults.push_back(std::move(*over));
            }
            if (std::optional<Fault> on = walker.walks ? std::nullopt : KessaOnASeat(walker, camera)) {
                faults.push_back(std::move(*on));
            }
        }
    }
    for (size_t i = 0; i < figures.size(); ++i) {
        for (size_t j = 0; j < figures.size(); ++j) {
            const Figure& one = figures[i];
            const Figure& other = figures[j];
            if (i == j || Covered(one.body, other.body) <= kCoverShare) {
                continue;
            }
            const bool oneOver = DrawnAfter(one.drawn, other.drawn);
            const float nearer = other.depth - one.depth;  // Of one, than the other.
            const std::string at = Format("at {:.2f}, {:.2f} and {:.2f}, {:.2f}", one.feet.x, one.feet.y,
                                          other.feet.x, other.feet.y);
            const bool staged = one.actor || other.actor;
            const bool withKessa = one.kessa || other.kessa;
            if (i < j && !staged && !one.walks && !other.walks &&
                (!withKessa || Covered(one.body, other.body) > kBesideKessa)) {
                faults.push_back(
                    {Format("{} and {}, who stay put, are heaped on one another", one.name, other.name), at});
            } else if (one.walks && !one.kessa && !other.walks && !other.kessa &&
                       std::abs(nearer) < kThroughDepth) {
                faults.push_back({Format("{} walks through {}", one.name, other.name), at});
            } else if (oneOver && nearer < -kThroughDepth && !one.kessa && !other.kessa) {
                faults.push_back(
                    {Format("{} is drawn over {}, who stands in front", one.name, other.name), at});
            } else if (oneOver && other.kessa && !RoomBetween(other, one, camera)) {
                const bool passesInFront = one.walks && nearer > kThroughDepth;
                faults.push_back({Format("{} is drawn over Kessa", one.name), at,
                                  passesInFront ? kPassingFrames : kGlimpseFrames});
            }
        }
    }
    return faults;
}

void LookAtTheFigures() {
    Watch& watch = Watched();
    const Ref<Camera> camera = watch.on && PlaneProj::Exists() ? PlaneProj::GetMainCamera() : nullptr;
    if (!camera) {
        return;
    }
    ++watch.frames;
    for (const Fault& fault : FaultsOf(Figures(*camera), *camera)) {
        auto& [count, where] = watch.seen[fault.what];
        if (count++ == 0) {
            where = Format("frame {}, {}", watch.frames, fault.where);
            watch.glimpse[fault.what] = fault.glimpse;
        }
    }
}

/// Watches the figures in every frame from here on.
void WatchFigures(Session&, const Line&) {
    Watched() = {true, 0, {}, {}};
}

void ExpectFiguresApart(Session&, const Line&) {
    Watch& watch = Watched();
    watch.on = false;
    if (watch.frames == 0) {
        throw Failure("no frame of the floor was watched");
    }
    std::string all;
    for (const auto& [fault, seen] : watch.seen) {
        if (seen.first > watch.glimpse[fault]) {
            all += Format("\n  {} frames: {}, first at {}", seen.first, fault, seen.second);
        }
    }
    if (!all.empty()) {
        throw Failure(Format("of the {} frames watched:{}", watch.frames, all));
    }
}

const bool added = Frame::AddSystem(Phase::Layout, 1002, LookAtTheFigures) &&
                   AddVerb("watch figures", WatchFigures) &&
                   AddVerb("expect figures apart", ExpectFiguresApart);

}  // namespace
