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
}
REGISTER_TYPE(KeptOnScreen);

void KeptClearOfMessages::Describe(Type<KeptClearOfMessages>& type) {
    type.Field("ofBalloons", &KeptClearOfMessages::ofBalloons);
}
REGISTER_TYPE(KeptClearOfMessages);

namespace {

/// How many times a message looks again for a place from the one it found, in one frame.
constexpr int kLooksAgain = 4;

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
    for (const Ref<Label>& label : object.FindAllInChildren<Label>()) {
        add(*label);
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

void KeptOnScreen::PlaceAll() {
    const std::vector<Bounds> figures = std::exchange(FiguresInTheWay(), {});
    const std::vector<Bounds> bodies = std::exchange(BodiesInTheWay(), {});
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
            shown->Place(*camera, clearOf, bodies);
        }
    }
}

namespace {

// Once texts have taken their sizes, and after the room has laid out what shows over its figures.
const bool kMessagesArePlaced = Frame::AddSystem(Phase::Layout, 20, &KeptOnScreen::PlaceAll);

}  // namespace

// Texts grow and drift as they play, so this is worked out in every frame; once moved, a text is not moved
// back, which would make it wander.
void KeptOnScreen::Place(const Camera& camera, const std::vector<Bounds>& clearOf,
                         const std::vector<Bounds>& bodies) {
    const std::optional<Bounds> texts = TextBounds();
    if (!texts) {
        return;
    }
    const Vector3 low = camera.ViewportToWorld({0, 0, 0}) + Vector3(margin, margin, 0);
    const Vector3 high = camera.ViewportToWorld({1, 1, 0}) - Vector3(margin, margin, 0);
    Vector3 shift{};
    if (texts->max.x - texts->min.x <= high.x - low.x) {
        shift.x = std::max(low.x - texts->min.x, 0.f) + std::min(high.x - texts->max.x, 0.f);
    }
    shift.y = std::min(high.y - texts->max.y, 0.f);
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
    // It keeps to one way in a frame, so that two of them cannot toss it between them: up, unless that leaves
    // the screen; else aside, the shorter way that stays on it; else down. Where none of them clears all, it
    // may lie over an older message, which passes, rather than across someone's body; and over that rather
    // than over a face, hearts, a balloon or Kessa.
    std::vector<Bounds> andBodies = clearOf;
    andBodies.insert(andBodies.end(), bodies.begin(), bodies.end());
    std::vector<Bounds> all = andOlder;
    all.insert(all.end(), bodies.begin(), bodies.end());
    const Bounds screen{low, high};
    const Vector2 apart(gap);
    auto clear = [&](const std::vector<Bounds>& others, Vector3 from) -> std::optional<Vector3> {
        if (const std::optional<Vector3> up = ClearGoing(Aside::Up, *texts, from, others, apart, screen)) {
            return up;
        }
        if (const std::optional<Vector3> aside = ClearBeside(*texts, from, others, apart, screen)) {
            return aside;
        }
        return ClearGoing(Aside::Down, *texts, from, others, apart, screen);
    };
    const std::array<const std::vector<Bounds>*, 4> tiers{&all, &andBodies, &andOlder, &clearOf};
    // From where it clears less, a way may clear more: it looks again from there, as it would in the next
    // frame, and keeps the place that clears most.
    size_t best = tiers.size();
    Vector3 from = shift;
    for (int round = 0; round < kLooksAgain && best > 0; ++round) {
        size_t tier = 0;
        std::optional<Vector3> found;
        for (; tier < std::min(best, tiers.size()) && !found; ++tier) {
            found = clear(*tiers[tier], from);
        }
        if (!found) {
            break;
        }
        best = tier - 1;
        shift = from = *found;
    }
    if (shift != Vector3()) {
        GetTransform()->SetPosition(GetTransform()->Position() + shift);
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
