#include "game/floor/gestures/gesture_placement.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "framework/core/extensions/transform_extensions.h"
#include "game/characters/space/kept_on_screen.h"
#include "game/floor/customers/customer.h"
#include "game/floor/gestures/base_gesture.h"
#include "game/floor/hero/hero.h"
#include "game/floor/hud/game_bar_ui.h"
#include "game/floor/mood/customer_mood_ui.h"
#include "game/floor/tray/tray_ui.h"

namespace {

constexpr std::string_view kLegJoint = "Leg";
/// From a leg's joint, in its own frame.
constexpr Vector3 kHipToAnkle{0, -0.4f, 0};
/// Of the head's half-width: the eyes, brows and mouth lie within it, the ears and the hair outside.
constexpr float kFaceShare = 0.75f;
/// The smallest share of its full size that a gesture may shrink to: below it, its caption and count are too
/// small to read at 4:3, and the handle is hard to catch. It covers some of the guest sooner.
constexpr float kSmallest = 0.75f;
constexpr float kShrinkStep = 0.05f;
/// The smallest share to which it shrinks to keep off the guest's body: a plate that hides some of the guest
/// reads better than one too small to hold its caption.
constexpr float kSmallestOffBodies = 0.75f;
/// Of a face's radius, kept between it and the plate where there is room: a guest who has just sat or lain
/// down still moves a little.
constexpr float kSettlingMargin = 0.5f;
/// How much more of the guest's body a larger plate may hide than the least that any size hides, where none
/// keeps off it.
constexpr float kHidingSlack = 0.1f;
/// Places tried round the guest's body, across and up.
constexpr int kAlong = 41;
constexpr int kAcross = 31;
/// Pixels kept between the plate and the edge of the screen.
constexpr float kScreenMargin = 4;
/// Points across and up at which the share of a box that a plate covers is measured.
constexpr int kCoverSamples = 8;

void Encapsulate(std::optional<Bounds>& bounds, Vector3 point) {
    const Vector3 at(Vector2(point), 0);
    if (!bounds) {
        bounds = Bounds{at, at};
    }
    bounds->Encapsulate(at);
}

Ref<Transform> ModelOf(const SceneObject& figure) {
    return figure.GetTransform()->FindChild("Model");
}

std::optional<Bounds> RectOnScreen(const RectTransform& rect) {
    const Ref<Canvas> canvas = Canvas::Of(rect);
    if (!canvas) {
        return std::nullopt;
    }
    std::optional<Bounds> seen;
    for (const Vector3& corner : rect.WorldCorners()) {
        Encapsulate(seen, Vector3(canvas->WorldToScreen(corner), 0));
    }
    return seen;
}

/// Whether the part hangs from an arm, which reaches out to the guest as the hero works.
bool OnAnArm(const Transform& part, const Transform& model) {
    for (const Transform* at = &part; at && at != &model; at = at->Parent().Get()) {
        const std::string& name = at->Owner()->Name();
        if (name.starts_with("Arm") || name.starts_with("Hand")) {
            return true;
        }
    }
    return false;
}

struct Place {
    Vector2 middle;
    float shrink = 1;
    float intrusion = 0;
};

}  // namespace

namespace GesturePlacement {

std::optional<Disc> FaceOnScreen(const SceneObject& figure) {
    const Ref<Transform> model = ModelOf(figure);
    const Ref<Camera> camera = Camera::Main();
    const Ref<Transform> head = model ? TransformExtensions::FindRecursive(model, "Head") : nullptr;
    // The head is not skinned: its group follows the neck joint, turning with the body.
    const Ref<MeshRenderer> renderer = head ? head->Find<MeshRenderer>() : nullptr;
    if (!camera || !renderer || !renderer->GetMesh() || !renderer->IsEnabled()) {
        return std::nullopt;
    }
    const Bounds& rest = renderer->GetMesh()->bounds;
    const Vector2 seen(camera->WorldToScreen(head->ToWorld(rest.Center())));
    // A head turned away is seen narrower than it is tall, and one lying down, lower than it is wide.
    float radius = 0;
    for (const Vector3& reach : {Vector3(rest.Extents().x, 0, 0), Vector3(0, rest.Extents().y, 0)}) {
        const Vector2 edge(camera->WorldToScreen(head->ToWorld(rest.Center() + reach * kFaceShare)));
        radius = std::max(radius, Length(edge - seen));
    }
    return Disc{seen, radius};
}

std::vector<Vector3> BodyPoints(const SceneObject& figure) {
    const Ref<Transform> model = ModelOf(figure);
    const Ref<Transform> skeleton = model ? model->FindChild("Skeleton") : nullptr;
    std::vector<Vector3> points;
    if (!skeleton) {
        return points;
    }
    for (const Ref<Transform>& joint : skeleton->FindAllInChildren<Transform>()) {
        if (joint == skeleton) {
            continue;
        }
        points.push_back(joint->Position());
        // A leg's joint is at the hip; the leg reaches down to the ankle, and turns with the joint.
        if (joint->Owner()->Name().starts_with(kLegJoint)) {
            points.push_back(joint->ToWorld(kHipToAnkle));
        }
    }
    return points;
}

std::optional<Bounds> JointsOnScreen(const SceneObject& figure) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return std::nullopt;
    }
    std::optional<Bounds> joints;
    for (const Vector3& point : BodyPoints(figure)) {
        Encapsulate(joints, camera->WorldToScreen(point));
    }
    return joints;
}

std::optional<Bounds> FigureOnScreen(const SceneObject& figure) {
    const Ref<Camera> camera = Camera::Main();
    const Ref<Transform> model = ModelOf(figure);
    const Ref<Transform> skeleton = model ? model->FindChild("Skeleton") : nullptr;
    if (!camera || !skeleton) {
        return std::nullopt;
    }
    std::optional<Bounds> seen;
    for (const Ref<Transform>& joint : skeleton->FindAllInChildren<Transform>()) {
        if (joint == skeleton || OnAnArm(*joint, *model)) {
            continue;
        }
        Encapsulate(seen, camera->WorldToScreen(joint->Position()));
        if (joint->Owner()->Name().starts_with(kLegJoint)) {
            Encapsulate(seen, camera->WorldToScreen(joint->ToWorld(kHipToAnkle)));
        }
    }
    // The head, its hair and hat are not skinned: their boxes turn with the joints that hold them.
    for (const Ref<MeshRenderer>& part : model->FindAllInChildren<MeshRenderer>()) {
        if (!part->IsEnabled() || part.As<SkinnedMeshRenderer>() || OnAnArm(*part->GetTransform(), *model)) {
            continue;
        }
        const Bounds world = part->WorldBounds();
        for (int corner = 0; corner < 8; ++corner) {
            Encapsulate(seen, camera->WorldToScreen({corner & 1 ? world.max.x : world.min.x,
                                                     corner & 2 ? world.max.y : world.min.y,
                                                     corner & 4 ? world.max.z : world.min.z}));
        }
    }
    return seen;
}

float CoveredShare(const Disc& disc, const Bounds& box) {
    int covered = 0;
    for (int across = 0; across < kCoverSamples; ++across) {
        for (int up = 0; up < kCoverSamples; ++up) {
            const Vector2 point =
                Vector2(box.min) +
                Vector2(box.Size()) * Vector2((across + 0.5f) / kCoverSamples, (up + 0.5f) / kCoverSamples);
            covered += SquaredLength(point - disc.middle) <= disc.radius * disc.radius ? 1 : 0;
        }
    }
    return static_cast<float>(covered) / (kCoverSamples * kCoverSamples);
}

std::vector<Bounds> HudOnScreen() {
    std::vector<Bounds> hud;
    for (const Ref<GameBarUI>& bar : FindAllOfType<GameBarUI>()) {
        const Ref<Transform> root = bar->GetTransform();
        for (int i = 0; i < root->ChildCount(); ++i) {
            const Ref<Transform> piece = root->Child(i);
            if (!piece->Owner()->IsActive()) {
                continue;
            }
            // A folded button slides out of its own rectangle, to which it comes back.
            if (const Ref<RectTransform> rect = piece.As<RectTransform>()) {
                if (const std::optional<Bounds> seen = RectOnScreen(*rect)) {
                    hud.push_back(*seen);
                }
            }
        }
    }
    for (const Ref<TrayUI>& tray : FindAllOfType<TrayUI>()) {
        if (const std::optional<Bounds> seen = ScreenBoundsOf(*tray->Owner())) {
            hud.push_back(*seen);
        }
    }
    return hud;
}

float Intrusion(const Disc& disc, const Bounds& box) {
    const Vector2 nearest(Clamp(disc.middle.x, box.min.x, box.max.x),
                          Clamp(disc.middle.y, box.min.y, box.max.y));
    return std::max(disc.radius - Length(disc.middle - nearest), 0.f);
}

float Intrusion(const Disc& disc, const Disc& other) {
    return std::max(disc.radius + other.radius - Length(disc.middle - other.middle), 0.f);
}

bool Within(Vector2 point, const Bounds& box) {
    return point.x >= box.min.x && point.x <= box.max.x && point.y >= box.min.y && point.y <= box.max.y;
}

void PlaceOnGuest(BaseGesture& gesture, Vector2 spot, const Customer& guest) {
    const std::optional<Bounds> body = JointsOnScreen(*guest.Owner());
    const float fullRadius = gesture.PlateRadius() / gesture.Shrink();
    if (!body || fullRadius <= 0) {
        return;
    }
    std::vector<Bounds> keepClear = HudOnScreen();
    if (guest.moodUI && guest.moodUI->heartsParent) {
        if (const std::optional<Bounds> hearts = ScreenBoundsOf(*guest.moodUI->heartsParent->Owner())) {
            keepClear.push_back(*hearts);
        }
    }
    const SceneObject* hero = Hero::Instance() ? Hero::Instance()->Owner().Get() : nullptr;
    std::vector<Disc> faces;
    for (const SceneObject* figure : {static_cast<const SceneObject*>(guest.Owner().Get()), hero}) {
        if (const std::optional<Disc> face = figure ? FaceOnScreen(*figure) : std::nullopt) {
            faces.push_back(*face);
        }
    }
    const std::optional<Bounds> heroFigure = hero ? FigureOnScreen(*hero) : std::nullopt;
    // The path as it would be at full size with its middle at the origin.
    const Vector2 now(gesture.GetTransform()->Position());
    const float nowShrink = gesture.Shrink();
    std::vector<Vector2> path = gesture.PathPoints();
    for (Vector2& point : path) {
        point = (point - now) / nowShrink;
    }
    // The spot first, then places round the body from the nearest out.
    std::vector<Vector2> middles{spot};
    const Vector2 low = Vector2(body->min) - Vector2(fullRadius);
    const Vector2 size = Vector2(body->Size()) + Vector2(2 * fullRadius);
    for (int along = 0; along < kAlong; ++along) {
        for (int across = 0; across < kAcross; ++across) {
            middles.push_back(low + size * Vector2(static_cast<float>(along) / (kAlong - 1),
                                                   static_cast<float>(across) / (kAcross - 1)));
        }
    }
    std::stable_sort(middles.begin() + 1, middles.end(), [spot](Vector2 one, Vector2 other) {
        return SquaredLength(one - spot) < SquaredLength(other - spot);
    });
    const Vector2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    auto intrusion = [&](const Disc& plate, float faceMargin) {
        float reach = 0;
        for (const Bounds& box : keepClear) {
            reach += Intrusion(plate, box);
        }
        for (const Disc& face : faces) {
            reach += Intrusion(plate, Disc{face.middle, face.radius * (1 + faceMargin)});
        }
        const Vector2 under = Vector2(plate.radius + kScreenMargin) - plate.middle;
        const Vector2 over = plate.middle + Vector2(plate.radius + kScreenMargin) - screen;
        return reach + std::max(under.x, 0.f) + std::max(under.y, 0.f) + std::max(over.x, 0.f) +
               std::max(over.y, 0.f);
    };
    // Whether the plate keeps off the hero's whole figure and hides little of the guest's body.
    auto offHero = [&](const Disc& plate) { return !heroFigure || Intrusion(plate, *heroFigure) == 0; };
    auto offBodies = [&](const Disc& plate) {
        return offHero(plate) && CoveredShare(plate, *body) <= kMostOfGuestCovered;
    };
    const bool stillOnGuest =
        std::ranges::any_of(path, [&](Vector2 point) { return Within(now + point * nowShrink, *body); });
    const Disc standing{now, fullRadius * nowShrink};
    if (stillOnGuest && intrusion(standing, 0) == 0 && offBodies(standing)) {
        return;
    }
    // The first place that clears all, at the largest size that any clears: off the bodies where a place
    // allows, with room to spare for a guest who is still settling into the pose; or else the one that
    // covers least.
    enum class Off { Bodies, Hero, Faces };
    struct Demand {
        float faceMargin;
        Off off;
    };
    std::optional<Place> best;
    for (const Demand demand :
         {Demand{kSettlingMargin, Off::Bodies}, Demand{0, Off::Bodies}, Demand{kSettlingMargin, Off::Hero},
          Demand{0, Off::Hero}, Demand{kSettlingMargin, Off::Faces}, Demand{0, Off::Faces}}) {
        const float smallest = demand.off == Off::Bodies ? kSmallestOffBodies : kSmallest;
        // Where no place keeps off the guest's body: at each size, the place that hides least of it.
        std::vector<Place> leastHiding;
        for (float shrink = 1; shrink >= smallest - kShrinkStep / 2; shrink -= kShrinkStep) {
            std::optional<Place> clear;
            for (const Vector2& middle : middles) {
                const bool onGuest = std::ranges::any_of(
                    path, [&](Vector2 point) { return Within(middle + point * shrink, *body); });
                if (!onGuest) {
                    continue;
                }
                const Disc plate{middle, fullRadius * shrink};
                const float covered = intrusion(plate, demand.faceMargin);
                const bool off = demand.off == Off::Bodies ? offBodies(plate)
                                 : demand.off == Off::Hero ? offHero(plate)
                                                           : true;
                if (covered == 0 && off) {
                    // Off the guest's body, the nearest the spot.
                    if (demand.off == Off::Bodies) {
                        gesture.PlaceAt(middle, shrink);
                        return;
                    }
                    const float hidden = CoveredShare(plate, *body);
                    if (!clear || hidden < clear->intrusion) {
                        clear = Place{middle, shrink, hidden};
                    }
                }
                if (!best || covered < best->intrusion) {
                    best = Place{middle, shrink, covered};
                }
            }
            if (clear) {
                leastHiding.push_back(*clear);
            }
        }
        // The largest that hides not much more of the guest than the smallest would: a plate a little smaller
        // that leaves the guest's legs or lap seen reads better than a large one over the whole body.
        if (!leastHiding.empty()) {
            const float least = std::ranges::min(leastHiding, {}, &Place::intrusion).intrusion;
            const Place& chosen = *std::ranges::find_if(
                leastHiding, [least](const Place& place) { return place.intrusion <= least + kHidingSlack; });
            gesture.PlaceAt(chosen.middle, chosen.shrink);
            return;
        }
    }
    if (best) {
        gesture.PlaceAt(best->middle, best->shrink);
    }
}

}  // namespace GesturePlacement
