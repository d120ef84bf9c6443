// Where a gesture stands against the guest for whom it is played.
#include <limits>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "framework/core/extensions/transform_extensions.h"
#include "game/characters/character.h"
#include "game/characters/space/kept_on_screen.h"
#include "game/floor/customers/customer.h"
#include "game/floor/gestures/base_gesture.h"
#include "game/floor/gestures/gesture_placement.h"
#include "game/floor/hero/hero.h"
#include "game/floor/mood/customer_mood_ui.h"
#include "game/floor/tray/product_to_inventory.h"
#include "pointer.h"
#include "serve.h"
#include "session.h"
#include "targets.h"

namespace {

/// What the figure's body covers on screen, whatever its pose: its joints and legs, and the head, which a
/// skin does not bend.
std::optional<Bounds> BodyOnScreen(const SceneObject& figure, const Camera& camera) {
    const Ref<Transform> model = figure.GetTransform()->FindChild("Model");
    if (!model) {
        return std::nullopt;
    }
    std::optional<Bounds> body;
    auto add = [&](Vector3 point) {
        const Vector3 seen(Vector2(camera.WorldToViewport(point)), 0);
        if (!body) {
            body = Bounds{seen, seen};
        }
        body->Encapsulate(seen);
    };
    for (const Vector3& point : GesturePlacement::BodyPoints(figure)) {
        add(point);
    }
    for (const Ref<MeshRenderer>& part : model->FindAllInChildren<MeshRenderer>()) {
        if (part->IsEnabled() && !part.As<SkinnedMeshRenderer>()) {
            const Bounds world = part->WorldBounds();
            for (int corner = 0; corner < 8; ++corner) {
                add({corner & 1 ? world.max.x : world.min.x, corner & 2 ? world.max.y : world.min.y,
                     corner & 4 ? world.max.z : world.min.z});
            }
        }
    }
    return body;
}

/// The way that the player's finger goes in the open gesture (its path, or the handle that a tap gesture
/// takes) passes over the body of the guest for whom it is played.
void ExpectGestureOnItsGuest(Session&, const Line&) {
    const Ref<BaseGesture> gesture = OpenGesture();
    const auto guest = std::ranges::find_if(Customer::customers, &Customer::InSimpleGame);
    if (!gesture || guest == Customer::customers.end()) {
        throw Failure("no gesture is being played for a guest");
    }
    const Ref<Camera> camera = Camera::Main();
    const std::optional<Bounds> body = camera ? BodyOnScreen(*(*guest)->Owner(), *camera) : std::nullopt;
    if (!body) {
        throw Failure(Format("{} has no body on screen", (*guest)->Name()));
    }
    const Vector2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    const std::vector<Vector2> path = gesture->PathPoints();
    if (std::ranges::none_of(
            path, [&](Vector2 point) { return GesturePlacement::Within(point / screen, *body); })) {
        const Vector2 middle = Vector2(gesture->GetTransform()->Position()) / screen;
        throw Failure(
            Format("its path, round {:.3f}, {:.3f} of the screen, nowhere meets {}, who spans {:.3f} to "
                   "{:.3f} of the width and {:.3f} to {:.3f} of the height",
                   middle.x, middle.y, (*guest)->Name(), body->min.x, body->max.x, body->min.y, body->max.y));
    }
}

std::string Span(const Bounds& box) {
    return Format("{:.0f} to {:.0f} across and {:.0f} to {:.0f} up", box.min.x, box.max.x, box.min.y,
                  box.max.y);
}

/// The plate of the open gesture, and all that stands on it, leave the faces of its guest and of Kessa and
/// the guest's hearts seen, and keep clear of the shift's bars and buttons; its texts stand on the plate, and
/// so does its arrow.
void ExpectGestureClearOfFaces(Session&, const Line&) {
    const Ref<BaseGesture> gesture = OpenGesture();
    const auto guest = std::ranges::find_if(Customer::customers, &Customer::InSimpleGame);
    if (!gesture || guest == Customer::customers.end() || !Hero::Instance()) {
        throw Failure("no gesture is being played for a guest");
    }
    const Vector2 middle = gesture->GetTransform()->Position();
    const float radius = gesture->PlateRadius();
    const std::pair<std::string, const SceneObject*> figures[] = {{(*guest)->Name(), (*guest)->Owner().Get()},
                                                                  {"Kessa", Hero::Instance()->Owner().Get()}};
    for (const auto& [name, figure] : figures) {
        const std::optional<GesturePlacement::Disc> face = GesturePlacement::FaceOnScreen(*figure);
        if (!face) {
            throw Failure(Format("{} shows no face", name));
        }
        if (GesturePlacement::Intrusion({middle, radius}, *face) > 0) {
            throw Failure(
                Format("its plate, {:.0f} pixels round {:.0f}, {:.0f}, covers {}'s face, {:.0f} "
                       "pixels round {:.0f}, {:.0f}",
                       radius, middle.x, middle.y, name, face->radius, face->middle.x, face->middle.y));
        }
    }
    if ((*guest)->moodUI && (*guest)->moodUI->heartsParent) {
        const std::optional<Bounds> hearts = ScreenBoundsOf(*(*guest)->moodUI->heartsParent->Owner());
        if (hearts && GesturePlacement::Intrusion({middle, radius}, *hearts) > 0) {
            throw Failure(Format("its plate, {:.0f} pixels round {:.0f}, {:.0f}, covers {}'s hearts at {}",
                                 radius, middle.x, middle.y, (*guest)->Name(), Span(*hearts)));
        }
    }
    for (const Bounds& piece : GesturePlacement::HudOnScreen()) {
        if (GesturePlacement::Intrusion({middle, radius}, piece) > 0) {
            throw Failure(
                Format("its plate, {:.0f} pixels round {:.0f}, {:.0f}, meets the shift's bar or button "
                       "at {}",
                       radius, middle.x, middle.y, Span(piece)));
        }
    }
    auto onPlate = [&](std::span<const Vector3> points, const std::string& what) {
        for (const Vector3& point : points) {
            if (Length(Vector2(point) - middle) > radius + 0.5f) {
                throw Failure(
                    Format("{} reaches {:.0f}, {:.0f}, off its plate of {:.0f} pixels round {:.0f}, "
                           "{:.0f}",
                           what, point.x, point.y, radius, middle.x, middle.y));
            }
        }
    };
    for (const Ref<Label>& label : gesture->Owner()->FindAllInChildren<Label>()) {
        if (label->IsEnabled() && IsShown(*label) && !label->Text().empty()) {
            const std::array<Vector3, 4> corners = label->GetRect()->WorldCorners();
            onPlate(corners, Format("'{}'", label->Text()));
        }
    }
    if (const Ref<Transform> arrow = TransformExtensions::FindRecursive(gesture->GetTransform(), "Arrow")) {
        if (arrow->Owner()->IsActive()) {
            const Ref<RectTransform> rect = arrow.As<RectTransform>();
            const Rect local = rect->LocalRect();
            const float along = local.y + local.height / 2;
            const std::array<Vector3, 2> tips = {rect->ToWorld({local.x, along, 0}),
                                                 rect->ToWorld({local.x + local.width, along, 0})};
            onPlate(tips, "its arrow");
        }
    }
}

/// A box on screen round the points.
Bounds BoxRound(std::span<const Vector3> points) {
    Bounds box{Vector3(Vector2(points[0]), 0), Vector3(Vector2(points[0]), 0)};
    for (const Vector3& point : points) {
        box.Encapsulate(Vector3(Vector2(point), 0));
    }
    return box;
}

/// Whether two boxes on screen overlap, by more than a pixel's rounding.
bool Overlap(const Bounds& one, const Bounds& other) {
    constexpr float kRounding = 0.5f;
    return one.min.x < other.max.x - kRounding && other.min.x < one.max.x - kRounding &&
           one.min.y < other.max.y - kRounding && other.min.y < one.max.y - kRounding;
}

/// The texts of the open gesture, its caption and its count, are set at no less than that many pixels, stand
/// whole on its plate, clear of each other and of the pictures that a finger follows: the handle with its
/// hand and the ring round it, and the arrow of a stroke.
void ExpectGestureTextsReadable(Session&, const Line& line) {
    const Ref<BaseGesture> gesture = OpenGesture();
    if (!gesture) {
        throw Failure("no gesture is open");
    }
    const Vector2 middle = gesture->GetTransform()->Position();
    const float radius = gesture->PlateRadius();
    const Ref<Transform> root = gesture->GetTransform();
    std::vector<std::pair<std::string, Bounds>> pictures;
    std::vector<std::pair<std::string, GesturePlacement::Disc>> rounds;
    for (const std::string_view name : {"Hand", "Arrow"}) {
        const Ref<Transform> found = TransformExtensions::FindRecursive(root, std::string(name));
        const Ref<RectTransform> rect = found.As<RectTransform>();
        if (rect && rect->Owner()->IsActive()) {
            pictures.emplace_back(Format("the {}", name), BoxRound(rect->WorldCorners()));
        }
    }
    // The handle is round, and so is the ring round it, taken at rest: it pulses out from there.
    for (const auto& [name, what] :
         {std::pair{"Cursor", "the handle"}, std::pair{"Halo", "the ring round the handle"}}) {
        const Ref<Transform> found = TransformExtensions::FindRecursive(root, name);
        if (found && found->Owner()->IsActive() && found->Parent()) {
            const Rect rest = found.As<RectTransform>()->LocalRect();
            const Vector3 at = found->Parent()->ToWorld(found->LocalPosition());
            const Vector3 edge =
                found->Parent()->ToWorld(found->LocalPosition() + Vector3(rest.width / 2, 0, 0));
            rounds.emplace_back(what, GesturePlacement::Disc{Vector2(at), Length(Vector2(edge - at))});
        }
    }
    std::vector<std::pair<std::string, Bounds>> texts;
    for (const Ref<Label>& label : gesture->Owner()->FindAllInChildren<Label>()) {
        if (!label->IsEnabled() || !IsShown(*label) || label->Text().empty()) {
            continue;
        }
        const std::string name = Format("'{}'", label->Text());
        const float pixels = label->Layout().FontSize() * std::abs(label->GetTransform()->WorldScale().x);
        if (pixels < line.Number(0)) {
            throw Failure(Format("{} is set at {:.1f} pixels", name, pixels));
        }
        const Rect extent = label->Layout().Extent();
        const std::array<Vector3, 4> corners = {
            label->GetTransform()->ToWorld({extent.x, extent.y, 0}),
            label->GetTransform()->ToWorld({extent.x + extent.width, extent.y, 0}),
            label->GetTransform()->ToWorld({extent.x, extent.y + extent.height, 0}),
            label->GetTransform()->ToWorld({extent.x + extent.width, extent.y + extent.height, 0})};
        for (const Vector3& corner : corners) {
            if (Length(Vector2(corner) - middle) > radius + 0.5f) {
                throw Failure(
                    Format("{} reaches {:.0f}, {:.0f}, off its plate of {:.0f} pixels round {:.0f}, {:.0f}",
                           name, corner.x, corner.y, radius, middle.x, middle.y));
            }
        }
        const Bounds box = BoxRound(corners);
        for (const auto& [what, picture] : pictures) {
            if (Overlap(box, picture)) {
                throw Failure(
                    Format("{}, at {}, is drawn over {}, at {}", name, Span(box), what, Span(picture)));
            }
        }
        for (const auto& [what, round] : rounds) {
            if (GesturePlacement::Intrusion(round, box) > 0.5f) {
                throw Failure(Format("{}, at {}, runs into {}, {:.0f} pixels round {:.0f}, {:.0f}", name,
                                     Span(box), what, round.radius, round.middle.x, round.middle.y));
            }
        }
        for (const auto& [other, otherBox] : texts) {
            if (Overlap(box, otherBox)) {
                throw Failure(
                    Format("{}, at {}, is drawn over {}, at {}", name, Span(box), other, Span(otherBox)));
            }
        }
        texts.emplace_back(name, box);
    }
    if (texts.empty()) {
        throw Failure("the gesture shows no text");
    }
}

/// The plate of the open gesture keeps off Kessa, head and hair and all but for her arms, and hides no more
/// than that share of its guest's body, if one is given.
void ExpectGestureClearOfBodies(Session&, const Line& line) {
    const Ref<BaseGesture> gesture = OpenGesture();
    const auto guest = std::ranges::find_if(Customer::customers, &Customer::InSimpleGame);
    if (!gesture || guest == Customer::customers.end() || !Hero::Instance()) {
        throw Failure("no gesture is being played for a guest");
    }
    const GesturePlacement::Disc plate{gesture->GetTransform()->Position(), gesture->PlateRadius()};
    const std::optional<Bounds> kessa = GesturePlacement::FigureOnScreen(*Hero::Instance()->Owner());
    const std::optional<Bounds> body = GesturePlacement::JointsOnScreen(*(*guest)->Owner());
    if (!kessa || !body) {
        throw Failure("Kessa or the guest has no body on screen");
    }
    if (GesturePlacement::Intrusion(plate, *kessa) > 0) {
        throw Failure(Format("its plate, {:.0f} pixels round {:.0f}, {:.0f}, meets Kessa, at {}",
                             plate.radius, plate.middle.x, plate.middle.y, Span(*kessa)));
    }
    if (const float share = GesturePlacement::CoveredShare(plate, *body); share > line.Number(0, 1)) {
        throw Failure(
            Format("its plate, {:.0f} pixels round {:.0f}, {:.0f}, covers {:.0f} % of {}'s body, at {}",
                   plate.radius, plate.middle.x, plate.middle.y, share * 100, (*guest)->Name(), Span(*body)));
    }
}

/// Kessa, treating a guest, stands within half her own width of them, across the screen.
void ExpectKessaBesideHerGuest(Session&, const Line&) {
    const auto guest = std::ranges::find_if(Customer::customers, &Customer::InSimpleGame);
    if (guest == Customer::customers.end() || !Hero::Instance()) {
        throw Failure("Kessa is treating nobody");
    }
    const std::optional<Bounds> kessa = GesturePlacement::FigureOnScreen(*Hero::Instance()->Owner());
    const std::optional<Bounds> body = GesturePlacement::FigureOnScreen(*(*guest)->Owner());
    if (!kessa || !body) {
        throw Failure("Kessa or the guest has no body on screen");
    }
    const float gap = std::max(kessa->min.x - body->max.x, body->min.x - kessa->max.x);
    if (gap > kessa->Size().x / 2) {
        throw Failure(Format("Kessa, at {}, stands {:.0f} pixels from {}, at {}", Span(*kessa), gap,
                             (*guest)->Name(), Span(*body)));
    }
}

/// Takes the pointer, held or not, to the point at that share of the open gesture's path, wherever the
/// gesture stands.
void MoveAlongGesture(Session& session, const Line& line) {
    const Ref<BaseGesture> gesture = OpenGesture();
    if (!gesture) {
        throw Failure("no gesture is open");
    }
    session.ForgetRecentEvents();
    MoveTo(session, gesture->PathPoint(line.Number(0)), line.Number(1));
}

/// Nothing of the target's pictures, the room's furniture as drawn, reaches into Kessa's face.
void ExpectFaceClearOf(Session&, const Line& line) {
    const Ref<Camera> camera = Camera::Main();
    const std::optional<GesturePlacement::Disc> face =
        Hero::Instance() ? GesturePlacement::FaceOnScreen(*Hero::Instance()->Owner()) : std::nullopt;
    if (!camera || !face) {
        throw Failure("Kessa shows no face");
    }
    const std::vector<Ref<SceneObject>> objects = VisibleObjects(line.arguments[0]);
    if (objects.size() != 1) {
        throw Failure(Format("{} objects of that name are on screen", objects.size()));
    }
    for (const Ref<Renderer>& renderer : objects[0]->FindAllInChildren<Renderer>()) {
        const Bounds world = renderer->WorldBounds();
        Bounds seen{camera->WorldToScreen(world.min), camera->WorldToScreen(world.min)};
        seen.Encapsulate(camera->WorldToScreen(world.max));
        if (renderer->IsEnabled() && GesturePlacement::Intrusion(*face, seen) > 0) {
            throw Failure(Format(
                "it reaches {:.0f} pixels into Kessa's face, {:.0f} pixels round {:.0f}, {:.0f}",
                GesturePlacement::Intrusion(*face, seen), face->radius, face->middle.x, face->middle.y));
        }
    }
}

/// What the guest at the station was brought is drawn resting on the station's furniture, the bench, the
/// basin or the table beside them, rather than on the floor below it.
void ExpectServedOnFurniture(Session&, const Line& line) {
    constexpr float kPainted = 0.5f;
    const Ref<Camera> camera = Camera::Main();
    const std::vector<Ref<SceneObject>> stations = VisibleObjects(line.arguments[0]);
    if (!camera || stations.size() != 1) {
        throw Failure(Format("{} stations of that name are on screen", stations.size()));
    }
    const Ref<Transform> served = stations[0]->GetTransform()->FindChild("Served");
    const Ref<SpriteRenderer> picture = served ? served->Find<SpriteRenderer>() : nullptr;
    if (!picture) {
        throw Failure(Format("{} shows nothing served", stations[0]->Name()));
    }
    auto onScreen = [&](const Renderer& renderer) {
        const Bounds world = renderer.WorldBounds();
        Bounds seen{camera->WorldToScreen(world.min), camera->WorldToScreen(world.min)};
        seen.Encapsulate(camera->WorldToScreen(world.max));
        return seen;
    };
    const Bounds thing = onScreen(*picture);
    // A little above its lower edge, which the picture's margin leaves empty.
    const Vector2 foot((thing.min.x + thing.max.x) / 2, thing.min.y + thing.Size().y / 8);
    // Within a piece's box is not enough: the floor between a table's legs lies inside it too. The piece's
    // own paint must be there, under the thing's foot.
    for (const Ref<SpriteRenderer>& furniture : stations[0]->FindAllInChildren<SpriteRenderer>()) {
        const Bounds box = onScreen(*furniture);
        if (furniture != picture && furniture->IsEnabled() && furniture->GetSprite() &&
            GesturePlacement::Within(foot, box) &&
            furniture->GetSprite()->AlphaAt((foot - Vector2(box.min)) / Vector2(box.Size())) >= kPainted) {
            return;
        }
    }
    throw Failure(Format("it stands at {:.0f}, {:.0f}, on none of {}'s furniture", foot.x, foot.y,
                         stations[0]->Name()));
}

/// The next product to fly to the tray rises, on its way, above where it set off by at least that share of
/// the way it flies, and by no more than the second share when one is given: it is seen tossed through the
/// air on the tray's own gentle curve, not slid along the floor nor thrown up high.
void ExpectFlightArcs(Session& session, const Line& line) {
    Ref<ProductToInventory> flight;
    session.RunUntil(
        [&] {
            const std::vector<Ref<ProductToInventory>> flights = FindAllOfType<ProductToInventory>();
            flight = flights.empty() ? nullptr : flights.front();
            return static_cast<bool>(flight);
        },
        Session::kDefaultTimeout);
    const Ref<Canvas> canvas = flight ? Canvas::Of(*flight) : nullptr;
    if (!canvas) {
        throw Failure("nothing flies to the tray");
    }
    const Vector2 start = canvas->WorldToScreen(flight->GetTransform()->Position());
    Vector2 last = start;
    float highest = start.y;
    session.RunUntil(
        [&] {
            if (!flight) {
                return true;
            }
            last = canvas->WorldToScreen(flight->GetTransform()->Position());
            highest = std::max(highest, last.y);
            return false;
        },
        Session::kDefaultTimeout);
    const float rise = highest - start.y;
    const float way = Length(last - start);
    if (rise < line.Number(0) * way || rise > line.Number(1, std::numeric_limits<float>::infinity()) * way) {
        throw Failure(Format("from {:.0f}, {:.0f} to {:.0f}, {:.0f}, it rises {:.0f} pixels", start.x,
                             start.y, last.x, last.y, rise));
    }
}

const bool verbs = AddVerb("follow gesture SHARE [SECONDS]", MoveAlongGesture) &&
                   AddVerb("expect clear of face TARGET", ExpectFaceClearOf) &&
                   AddVerb("expect gesture on its guest", ExpectGestureOnItsGuest) &&
                   AddVerb("expect gesture clear of faces", ExpectGestureClearOfFaces) &&
                   AddVerb("expect gesture clear of bodies SHARE", ExpectGestureClearOfBodies) &&
                   AddVerb("expect gesture texts readable PIXELS", ExpectGestureTextsReadable) &&
                   AddVerb("expect hero beside her guest", ExpectKessaBesideHerGuest) &&
                   AddVerb("expect served on furniture TARGET", ExpectServedOnFurniture) &&
                   AddVerb("expect flight arcs SHARE [MOST]", ExpectFlightArcs);

}  // namespace
