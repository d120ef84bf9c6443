#include "game/cinematics/skip/clear_of_the_shot.h"

#include <array>

#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/characters/character.h"
#include "game/cinematics/effects/cine_black_bar_manager.h"

void ClearOfTheShot::Describe(Type<ClearOfTheShot>& type) {
    type.Field("places", &ClearOfTheShot::places);
    type.Field("margin", &ClearOfTheShot::margin);
    type.Field("inBars", &ClearOfTheShot::inBars);
    type.Field("figureWeight", &ClearOfTheShot::figureWeight);
    type.Field("ofThings", &ClearOfTheShot::ofThings);
    type.Field("clearOfCanvases", &ClearOfTheShot::clearOfCanvases);
    type.Field("searchPicture", &ClearOfTheShot::searchPicture);
}
REGISTER_TYPE(ClearOfTheShot);

namespace {

/// A picture that covers more than this share of the screen is the room's backdrop: its walls and floor, the
/// sea and the sky.
constexpr float kBackdrop = 0.5f;

std::vector<ClearOfTheShot*>& Placed() {
    static std::vector<ClearOfTheShot*> placed;
    return placed;
}

/// Of the screen's height: a picture's round takes in its outline and soft shadow, so a control that meets
/// it by no more than this covers nothing that shows.
constexpr float kSliver = 0.012f;

float Overlap(const Bounds& one, const Bounds& other) {
    const float sliver = kSliver * static_cast<float>(Screen::Height());
    const float width = std::min(one.max.x, other.max.x) - std::max(one.min.x, other.min.x);
    const float height = std::min(one.max.y, other.max.y) - std::max(one.min.y, other.min.y);
    return width > sliver && height > sliver ? width * height : 0;
}

struct Seen {
    Bounds bounds;
    bool figure;
};

/// What the room's camera shows, in the screen's pixels, backdrops left out.
std::vector<Seen> WhatTheShotShows(const Bounds& picture) {
    std::vector<Seen> seen;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return seen;
    }
    const float area = (picture.max.x - picture.min.x) * (picture.max.y - picture.min.y);
    for (const Ref<Renderer>& renderer : FindAllOfType<Renderer>()) {
        if (!renderer->IsEnabled() || !IsShown(*renderer) || Canvas::Of(*renderer->Owner())) {
            continue;
        }
        const Bounds screen = camera->BoundsOnScreen(renderer->WorldBounds());
        if (Overlap(screen, picture) > kBackdrop * area) {
            continue;
        }
        seen.push_back({screen, static_cast<bool>(renderer->Owner()->FindInParents<Character>())});
    }
    return seen;
}

/// Where the pictures and texts that show on and below the object are drawn, in the screen's pixels, each on
/// its own.
void AddDrawn(const SceneObject& object, std::vector<Bounds>& drawn) {
    // Each is drawn by its own canvas: a balloon's sits on an object that itself may be on none.
    auto add = [&](const Graphic& graphic) {
        const Ref<Canvas> canvas = Canvas::Of(*graphic.Owner());
        if (!canvas || !graphic.IsEnabled() || !IsShown(graphic) || graphic.GetColor().a <= 0) {
            return;
        }
        std::optional<Bounds> seen;
        for (const Vector3& corner : graphic.GetRect()->WorldCorners()) {
            const Vector3 point(canvas->WorldToScreen(corner), 0);
            if (!seen) {
                seen = Bounds{point, point};
            }
            seen->Encapsulate(point);
        }
        drawn.push_back(*seen);
    };
    for (const Ref<Image>& image : object.FindAllInChildren<Image>()) {
        if (image->GetSprite()) {
            add(*image);
        }
    }
    for (const Ref<Label>& label : object.FindAllInChildren<Label>()) {
        if (!label->Text().empty()) {
            add(*label);
        }
    }
}

}  // namespace

void ClearOfTheShot::OnEnable() {
    Placed().push_back(this);
    // It is shown, and may be tapped, in this frame, before its first late update.
    Place();
}

void ClearOfTheShot::OnDisable() {
    std::erase(Placed(), this);
}

Bounds ClearOfTheShot::OnScreen() const {
    const Ref<Canvas> canvas = Canvas::Of(*Owner());
    std::optional<Bounds> seen;
    for (const Vector3& corner : Owner()->GetRect()->WorldCorners()) {
        const Vector3 point(canvas ? canvas->WorldToScreen(corner) : Vector2(corner), 0);
        if (!seen) {
            seen = Bounds{point, point};
        }
        seen->Encapsulate(point);
    }
    return *seen;
}

void ClearOfTheShot::PlaceAt(Vector2 place, float covered) {
    const Ref<RectTransform> rect = Owner()->GetRect();
    const Vector2 inward(place.x < 0.5f   ? 1.f
                         : place.x > 0.5f ? -1.f
                                          : 0.f,
                         place.y < 0.5f   ? 1.f
                         : place.y > 0.5f ? -1.f
                                          : 0.f);
    rect->SetAnchors(place, place);
    rect->SetPivot(place);
    rect->SetAnchoredPosition(inward * margin + Vector2(0, place.y < 0.5f ? covered : -covered));
}

std::vector<ClearOfTheShot::InTheWay> ClearOfTheShot::WhatIsInTheWay() const {
    const auto height = static_cast<float>(Screen::Height());
    const Ref<CineBlackBarManager> bars = FindOfType<CineBlackBarManager>(Search::All);
    const float barHeight = bars ? bars->CoveredFraction() * height : 0;
    const Bounds picture{{0, barHeight, 0}, {static_cast<float>(Screen::Width()), height - barHeight, 0}};
    std::vector<InTheWay> inTheWay;
    for (const Seen& seen : WhatTheShotShows(picture)) {
        if (seen.figure || ofThings) {
            inTheWay.push_back({seen.bounds, seen.figure ? figureWeight : 1.f});
        }
    }
    std::vector<Bounds> controls;
    for (const std::string& name : clearOfCanvases) {
        if (const Ref<SceneObject> canvas = FindObject(name); canvas && canvas->IsActive()) {
            AddDrawn(*canvas, controls);
        }
    }
    for (const ClearOfTheShot* other : Placed()) {
        if (other != this && other->Owner()->IsActive() && other->Owner()->GetRect()) {
            controls.push_back(other->OnScreen());
        }
    }
    for (const Bounds& control : controls) {
        inTheWay.push_back({control, figureWeight});
    }
    return inTheWay;
}

float ClearOfTheShot::Covered(const std::vector<InTheWay>& inTheWay) const {
    const Bounds mine = OnScreen();
    float covered = 0;
    for (const InTheWay& other : inTheWay) {
        covered += Overlap(mine, other.bounds) * other.weight;
    }
    return covered;
}

void ClearOfTheShot::OnLateUpdate() {
    Place();
}

void ClearOfTheShot::Place() {
    const Ref<RectTransform> rect = Owner()->GetRect();
    const Ref<Transform> parent = GetTransform()->Parent();
    const Ref<RectTransform> frame = parent ? parent->Owner()->GetRect() : nullptr;
    if (!rect || !frame || places.empty()) {
        return;
    }
    const Ref<CineBlackBarManager> bars = FindOfType<CineBlackBarManager>(Search::All);
    const float bar = bars ? bars->CoveredFraction() * frame->Size().y : 0;
    if (inBars && bar >= rect->Size().y) {
        // Centred in the bottom bar, at the side of its first place.
        const Vector2 place(places.front().x, 0);
        PlaceAt(place, 0);
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, (bar - rect->Size().y) / 2});
        return;
    }
    // Ties keep the earlier place, so that a control does not wander over empty ground.
    const std::vector<InTheWay> inTheWay = WhatIsInTheWay();
    std::optional<std::pair<float, Vector2>> best;
    for (const Vector2& place : places) {
        PlaceAt(place, bar);
        const float covered = Covered(inTheWay);
        if (!best || covered < best->first) {
            best = {covered, place};
        }
        if (covered <= 0) {
            break;
        }
    }
    if (best->first <= 0 || !searchPicture) {
        found.reset();
    } else if (const std::optional<Vector2> spot = BareSpot(inTheWay, bar)) {
        best = {0.f, *spot};
    }
    PlaceAt(best->second, bar);
}

std::optional<Vector2> ClearOfTheShot::BareSpot(const std::vector<InTheWay>& inTheWay, float bar) {
    // Across from the middle outwards, so that it keeps near where its places are; up from the bottom, so
    // that it keeps under the scene's faces and lines.
    constexpr std::array<float, 9> kAcross{0.5f, 0.38f, 0.62f, 0.26f, 0.74f, 0.14f, 0.86f, 0.04f, 0.96f};
    constexpr int kRows = 20;
    if (found) {
        PlaceAt(*found, bar);
        if (Covered(inTheWay) <= 0) {
            return found;
        }
    }
    for (int row = 0; row <= kRows; ++row) {
        for (const float across : kAcross) {
            const Vector2 spot(across, static_cast<float>(row) / kRows);
            PlaceAt(spot, bar);
            if (Covered(inTheWay) <= 0) {
                found = spot;
                return found;
            }
        }
    }
    found.reset();
    return std::nullopt;
}
