#include "game/characters/space/kept_on_screen.h"

#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "engine/scene/frame.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/characters/space/plane_proj.h"

void KeptOnScreen::Describe(Type<KeptOnScreen>& type) {
    type.Field("margin", &KeptOnScreen::margin);
    type.Field("gap", &KeptOnScreen::gap);
    type.Field("reach", &KeptOnScreen::reach);
}
REGISTER_TYPE(KeptOnScreen);

void KeptClearOfMessages::Describe(Type<KeptClearOfMessages>& type) {
    type.Field("ofBalloons", &KeptClearOfMessages::ofBalloons);
}
REGISTER_TYPE(KeptClearOfMessages);

namespace {

/// How many moves a message may make in one frame to find a clear place: each may take it into another.
constexpr int kSteps = 2;
/// And the places looked at round where it was earned: as many each way, out to its reach.
constexpr int kGridSteps = 8;
/// World units by which a place may come short of the gap and still count as clear.
constexpr float kTouching = 0.001f;
/// How much farther, as a share of its reach, a message would rather stand than lie over a place the player
/// works at, over an older message, across a body, or over what it must keep clear of: that counts as no
/// place.
constexpr std::array kClearingLess{0.f, 0.5f, 0.5f, 1.f, 2.f};
/// The share of the way back to a nearer clear place that a message goes in one frame.
constexpr float kReturning = 0.2f;

/// Those shown, oldest first.
std::vector<Ref<KeptOnScreen>>& Shown() {
    static std::vector<Ref<KeptOnScreen>> shown;
    return shown;
}

std::vector<Ref<KeptClearOfMessages>>& KeptClear() {
    static std::vector<Ref<KeptClearOfMessages>> kept;
    return kept;
}

Bounds Moved(Bounds bounds, Vector3 shift) {
    return {bounds.min + shift, bounds.max + shift};
}

template <class T>
void Encapsulate(std::optional<Bounds>& bounds, T point) {
    const Vector3 at(Vector2(point), 0);
    if (!bounds) {
        bounds = Bounds{at, at};
    }
    bounds->Encapsulate(at);
}

/// Round the texts and pictures that show on or below `object`, in the world of their own canvas.
std::optional<Bounds> DrawnBounds(const SceneObject& object) {
    std::optional<Bounds> drawn;
    auto add = [&](const Graphic& graphic) {
        if (graphic.IsEnabled() && IsShown(graphic)) {
            for (const Vector3& corner : graphic.GetRect()->WorldCorners()) {
                Encapsulate(drawn, corner);
            }
        }
    };
    // Of a text, its letters, not the room it was given, which is laid out for the longest words.
    for (const Ref<Label>& label : object.FindAllInChildren<Label>()) {
        if (label->IsEnabled() && IsShown(*label) && !label->ShownText().empty()) {
            const Rect letters = label->Layout().Extent();
            const Ref<RectTransform>& rect = label->GetRect();
            for (const Vector2& corner : {letters.Min(), Vector2(letters.x, letters.Max().y), letters.Max(),
                                          Vector2(letters.Max().x, letters.y)}) {
                Encapsulate(drawn, rect->ToWorld(Vector3(corner, 0)));
            }
        }
    }
    for (const Ref<Image>& image : object.FindAllInChildren<Image>()) {
        if (image->GetSprite()) {
            add(*image);
        }
    }
    return drawn;
}

}  // namespace

bool Meet(const Bounds& one, const Bounds& other) {
    return one.min.x < other.max.x && other.min.x < one.max.x && one.min.y < other.max.y &&
           other.min.y < one.max.y;
}

std::optional<Vector3> ClearGoing(Aside way, const Bounds& seen, Vector3 shift,
                                  const std::vector<Bounds>& others, Vector2 gap, const Bounds& within) {
    const Vector3 spaced(gap, 0);
    for (size_t pass = 0; pass < others.size(); ++pass) {
        bool again = false;
        for (const Bounds& other : others) {
            const Bounds at = Moved(seen, shift);
            if (!Meet({at.min - spaced, at.max + spaced}, other)) {
                continue;
            }
            switch (way) {
                case Aside::Up:
                    shift.y += other.max.y + gap.y - at.min.y;
                    break;
                case Aside::Down:
                    shift.y += other.min.y - gap.y - at.max.y;
                    break;
                case Aside::Left:
                    shift.x += other.min.x - gap.x - at.max.x;
                    break;
                case Aside::Right:
                    shift.x += other.max.x + gap.x - at.min.x;
                    break;
            }
            again = true;
        }
        if (!again) {
            break;
        }
    }
    const Bounds at = Moved(seen, shift);
    const bool inside = at.min.x >= within.min.x && at.max.x <= within.max.x && at.min.y >= within.min.y &&
                        at.max.y <= within.max.y;
    return inside ? std::optional(shift) : std::nullopt;
}

std::optional<Vector3> ClearBeside(const Bounds& seen, Vector3 shift, const std::vector<Bounds>& others,
                                   Vector2 gap, const Bounds& within) {
    const std::optional<Vector3> left = ClearGoing(Aside::Left, seen, shift, others, gap, within);
    const std::optional<Vector3> right = ClearGoing(Aside::Right, seen, shift, others, gap, within);
    return left && (!right || std::abs(left->x - shift.x) <= std::abs(right->x - shift.x)) ? left : right;
}

std::optional<Bounds> ScreenBoundsOf(const SceneObject& object) {
    const Ref<Canvas> canvas = Canvas::Of(object);
    const std::optional<Bounds> drawn = canvas ? DrawnBounds(object) : std::nullopt;
    if (!drawn) {
        return std::nullopt;
    }
    std::optional<Bounds> seen;
    for (const Vector2& corner : {Vector2(drawn->min), Vector2(drawn->min.x, drawn->max.y),
                                  Vector2(drawn->max), Vector2(drawn->max.x, drawn->min.y)}) {
        Encapsulate(seen, canvas->WorldToScreen({corner, 0}));
    }
    return seen;
}

void KeptOnScreen::OnEnable() {
    Shown().emplace_back(this);
}

void KeptOnScreen::OnDisable() {
    std::erase_if(Shown(), [this](const Ref<KeptOnScreen>& shown) { return !shown || shown.Get() == this; });
}

std::optional<Bounds> KeptOnScreen::TextBounds() const {
    return DrawnBounds(*Owner());
}

std::vector<Bounds>& KeptOnScreen::FiguresInTheWay() {
    static std::vector<Bounds> inTheWay;
    return inTheWay;
}

std::vector<Bounds>& KeptOnScreen::BodiesInTheWay() {
    static std::vector<Bounds> bodies;
    return bodies;
}

std::vector<Bounds>& KeptOnScreen::FlightsInTheWay() {
    static std::vector<Bounds> flights;
    return flights;
}

std::vector<Bounds>& KeptOnScreen::WorkPlacesInTheWay() {
    static std::vector<Bounds> workPlaces;
    return workPlaces;
}

bool KeptOnScreen::AnyKeepsClearOfWorkPlaces() {
    return std::ranges::any_of(Shown(), [](const Ref<KeptOnScreen>& shown) {
        return shown && shown->clearOfWorkPlaces && shown->IsActiveAndEnabled();
    });
}

void KeptOnScreen::PlaceAll() {
    const std::vector<Bounds> figures = std::exchange(FiguresInTheWay(), {});
    const std::vector<Bounds> bodies = std::exchange(BodiesInTheWay(), {});
    // Swapped with last frame's, emptied, so that naming the flights allocates nothing from frame to frame.
    static std::vector<Bounds> flights;
    flights.clear();
    flights.swap(FlightsInTheWay());
    const std::vector<Bounds> workPlaces = std::exchange(WorkPlacesInTheWay(), {});
    const Ref<Camera> camera = PlaneProj::Exists() ? PlaneProj::GetMainCamera() : nullptr;
    if (!camera) {
        return;
    }
    // What the player works with first, then the figures.
    std::vector<Bounds> clearOf;
    for (const Ref<KeptClearOfMessages>& kept : KeptClear()) {
        if (const std::optional<Bounds> seen = kept ? kept->SeenBounds(*camera) : std::nullopt) {
            clearOf.push_back(*seen);
        }
    }
    clearOf.insert(clearOf.end(), figures.begin(), figures.end());
    // A copy, as a message may go while the others are placed.
    for (const Ref<KeptOnScreen>& shown : std::vector(Shown())) {
        if (shown && shown->IsActiveAndEnabled()) {
            shown->Place(*camera, clearOf, bodies, flights, workPlaces);
        }
    }
}

namespace {

// Once texts have taken their sizes, and after the room has laid out what shows over its figures.
const bool kMessagesArePlaced = Frame::AddSystem(Phase::Layout, 20, &KeptOnScreen::PlaceAll);

}  // namespace

// Texts grow and drift as they play, so this is worked out in every frame. A text that stands clear stays
// where it is, which keeps it from wandering; else it takes the clear place nearest where it was earned.
void KeptOnScreen::Place(const Camera& camera, const std::vector<Bounds>& clearOf,
                         const std::vector<Bounds>& bodies, const std::vector<Bounds>& flights,
                         const std::vector<Bounds>& workPlaces) {
    const std::optional<Bounds> texts = TextBounds();
    if (!texts) {
        return;
    }
    const Vector3 at = GetTransform()->Position();
    if (!earned) {
        earned = at;
    }
    const Vector3 low = camera.ViewportToWorld({0, 0, 0}) + Vector3(margin, margin, 0);
    const Vector3 high = camera.ViewportToWorld({1, 1, 0}) - Vector3(margin, margin, 0);
    const Bounds screen{low, high};
    auto onScreen = [&](Vector3 shift) {
        const Bounds moved = Moved(*texts, shift);
        if (moved.max.x - moved.min.x <= high.x - low.x) {
            shift.x += std::max(low.x - moved.min.x, 0.f) + std::min(high.x - moved.max.x, 0.f);
        }
        shift.y += std::min(high.y - moved.max.y, 0.f);
        return shift;
    };
    // From where it stands, and from where it was earned.
    const Vector3 stay = onScreen({});
    const Vector3 home = onScreen(Vector3(Vector2(*earned - at), 0));
    const float farthest = reach * (high.y - low.y + 2 * margin);
    // From its guest's hearts and balloon, box to box, where it speaks of a guest; else from where it was
    // earned. Their balloon may close, and it comes back down to their hearts; but a guest who walks on
    // leaves it by where they earned it.
    if (over) {
        const std::optional<Bounds> now = over(camera);
        if (!earnedBy) {
            earnedBy = now;
        }
        const bool stayed = now && earnedBy && now->Center().x > earnedBy->min.x &&
                            now->Center().x < earnedBy->max.x && Meet(*now, *earnedBy);
        by = stayed ? now : earnedBy;
    }
    const std::optional<Bounds>& guest = by;
    auto away = [&](Vector3 shift) {
        if (!guest) {
            return Distance(Vector2(at + shift), Vector2(*earned));
        }
        const Bounds moved = Moved(*texts, shift);
        const Vector2 apart = glm::max(
            glm::max(Vector2(guest->min) - Vector2(moved.max), Vector2(moved.min) - Vector2(guest->max)),
            Vector2(0));
        return glm::length(apart);
    };
    // Then the older messages.
    std::vector<Bounds> andOlder = clearOf;
    for (const Ref<KeptOnScreen>& older : Shown()) {
        if (!older || older->Owner() == Owner()) {
            break;
        }
        if (const std::optional<Bounds> other = older->TextBounds()) {
            andOlder.push_back(*other);
        }
    }
    // Where no place near enough clears all, it may lie over an older message, which passes, rather than
    // across someone's body; and over that rather than over a face, hearts, a balloon or Kessa.
    std::vector<Bounds> andBodies = clearOf;
    andBodies.insert(andBodies.end(), bodies.begin(), bodies.end());
    if (clearOfFlights) {
        andBodies.insert(andBodies.end(), flights.begin(), flights.end());
    }
    std::vector<Bounds> all = andOlder;
    all.insert(all.end(), andBodies.begin() + static_cast<std::ptrdiff_t>(clearOf.size()), andBodies.end());
    const Vector2 apart(gap);
    std::vector<Bounds> andWorkPlaces;
    if (clearOfWorkPlaces) {
        andWorkPlaces = all;
        andWorkPlaces.insert(andWorkPlaces.end(), workPlaces.begin(), workPlaces.end());
    }
    const std::array<const std::vector<Bounds>*, kClearingLess.size()> tiers{
        clearOfWorkPlaces ? &andWorkPlaces : &all, &all, &andBodies, &andOlder, &clearOf};
    // The places it might take: each way from where it stands and from where it was earned, and each way
    // again from there, as a way may lead into another; and a grid round where it was earned.
    std::vector<Vector3> places{stay};
    std::vector<Vector3> from{stay, home};
    for (int step = 0; step < kSteps; ++step) {
        std::vector<Vector3> next;
        for (size_t tier = 0; tier < tiers.size(); ++tier) {
            const std::vector<Bounds>* others = tiers[tier];
            // Where it keeps clear of no place of work, the first two are one.
            if (tier > 0 && others == tiers[tier - 1]) {
                continue;
            }
            for (const Vector3& start : from) {
                for (const Aside way : {Aside::Up, Aside::Left, Aside::Right, Aside::Down}) {
                    if (const std::optional<Vector3> clear =
                            ClearGoing(way, *texts, start, *others, apart, screen)) {
                        next.push_back(*clear);
                    }
                }
            }
        }
        places.insert(places.end(), next.begin(), next.end());
        from = std::move(next);
    }
    const float cell = farthest / kGridSteps;
    for (int x = -kGridSteps; x <= kGridSteps; ++x) {
        for (int y = -kGridSteps; y <= kGridSteps; ++y) {
            places.push_back(home + Vector3(cell * static_cast<float>(x), cell * static_cast<float>(y), 0));
        }
    }
    // Of those whole on the screen and near enough, the nearest where it was earned, a place that clears less
    // counting as farther; but while where it stands clears as much, it stays there.
    auto cleared = [&](Vector3 shift) {
        const Bounds moved = Moved(*texts, shift);
        // A way leads to where it just touches the gap, give or take the rounding.
        const Vector3 spacedBy(apart - Vector2(kTouching), 0);
        const Bounds spaced{moved.min - spacedBy, moved.max + spacedBy};
        const bool inside =
            moved.min.x >= low.x && moved.max.x <= high.x && moved.min.y >= low.y && moved.max.y <= high.y;
        size_t tier = 0;
        while (inside && tier < tiers.size() &&
               std::ranges::any_of(*tiers[tier], [&](const Bounds& other) { return Meet(spaced, other); })) {
            ++tier;
        }
        return inside ? tier : tiers.size();
    };
    auto cost = [&](Vector3 shift, size_t tier) { return away(shift) + kClearingLess[tier] * farthest; };
    std::optional<Vector3> best;
    size_t bestTier = tiers.size();
    for (const Vector3& place : places) {
        const size_t tier = cleared(place);
        if (tier < tiers.size() && away(place) <= farthest &&
            (!best || cost(place, tier) < cost(*best, bestTier))) {
            best = place;
            bestTier = tier;
        }
    }
    if (cleared(stay) <= bestTier) {
        // What it stepped aside from may have gone, such as its guest's balloon: where a place as clear lies
        // nearer where it was earned, by more than the gap between messages, it glides back towards it, or
        // goes there at once where the way back is not as clear.
        const size_t here = cleared(stay);
        if (best && cleared(*best) == here && away(*best) + gap < away(stay)) {
            const Vector3 nearer = stay + (*best - stay) * kReturning;
            best = cleared(nearer) == here ? nearer : *best;
        } else {
            best = stay;
        }
    }
    // With no clear place near enough, it stays, whole on the screen.
    const Vector3 shift = best.value_or(stay);
    if (shift != Vector3()) {
        GetTransform()->SetPosition(at + shift);
    }
}

void KeptClearOfMessages::OnEnable() {
    KeptClear().emplace_back(this);
}

void KeptClearOfMessages::OnDisable() {
    std::erase_if(KeptClear(),
                  [this](const Ref<KeptClearOfMessages>& kept) { return !kept || kept.Get() == this; });
}

std::optional<Bounds> KeptClearOfMessages::SeenBounds(const Camera& camera) const {
    return RoomBoundsOf(*Owner(), camera);
}

std::optional<Bounds> RoomBoundsOf(const SceneObject& object, const Camera& camera) {
    const std::optional<Bounds> onScreen = ScreenBoundsOf(object);
    if (!onScreen) {
        return std::nullopt;
    }
    // An overlay's world is the screen's pixels; the messages stand in the room.
    std::optional<Bounds> seen;
    for (const Vector2& corner : {Vector2(onScreen->min), Vector2(onScreen->min.x, onScreen->max.y),
                                  Vector2(onScreen->max), Vector2(onScreen->max.x, onScreen->min.y)}) {
        Encapsulate(seen, camera.ScreenToWorld({corner, 0}));
    }
    return seen;
}

std::vector<Bounds> KeptClearOfMessages::AllOnScreen() {
    std::vector<Bounds> all;
    for (const Ref<KeptClearOfMessages>& kept : KeptClear()) {
        if (const std::optional<Bounds> seen =
                kept && kept->ofBalloons ? ScreenBoundsOf(*kept->Owner()) : std::nullopt) {
            all.push_back(*seen);
        }
    }
    return all;
}
